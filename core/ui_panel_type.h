// The kinds of screen, and the templates they are made from ("UIPrefabs/" + the template name). The registry
// knows this enumeration as `UIManager::UIPanelType`.
#pragma once

#include <string_view>

enum class UIPanelType {
    MainTable,
    Setting,
    Credits,
    Shop,
    Energy,
    Cash,
    PlayerProfile,
    GiveUpComfirm,
    Pause,
    DailyBonus,
    GameWin,
    GameFail,
    Rating,
    DisablePanel,
    Purchase,
    Playing,
    Exit,
    Null,
    LevelSelect,
    Warning,
    Tutorial,
    Sale,
    Notice,
    SBTutorial,
    SBConfirm,
    SBAdvice,
    Reborn
};

// The type's name, except for the four screens whose templates are named otherwise; empty for the two kinds that
// have no template (the operation screen belongs to its scene, and Null stands for no screen).
constexpr std::string_view TemplateNameOf(UIPanelType type) {
    switch (type) {
        case UIPanelType::MainTable: return "MainTable";
        case UIPanelType::Setting: return "Setting";
        case UIPanelType::Credits: return "Credits";
        case UIPanelType::Shop: return "Shop";
        case UIPanelType::Energy: return "Energy";
        case UIPanelType::Cash: return "Cash";
        case UIPanelType::PlayerProfile: return "PlayerProfile";
        case UIPanelType::GiveUpComfirm: return "GiveUpConfirm";
        case UIPanelType::Pause: return "Pause";
        case UIPanelType::DailyBonus: return "DailyReward";
        case UIPanelType::GameWin: return "FinishWin";
        case UIPanelType::GameFail: return "FinishFail";
        case UIPanelType::Rating: return "Rating";
        case UIPanelType::DisablePanel: return "DisablePanel";
        case UIPanelType::Purchase: return "Purchase";
        case UIPanelType::Exit: return "Exit";
        case UIPanelType::LevelSelect: return "LevelSelect";
        case UIPanelType::Warning: return "Warning";
        case UIPanelType::Tutorial: return "Tutorial";
        case UIPanelType::Sale: return "Sale";
        case UIPanelType::Notice: return "Notice";
        case UIPanelType::SBTutorial: return "SBTutorial";
        case UIPanelType::SBConfirm: return "SBConfirm";
        case UIPanelType::SBAdvice: return "SBAdvice";
        case UIPanelType::Reborn: return "Reborn";
        case UIPanelType::Playing:
        case UIPanelType::Null: return "";
    }
    return "";
}
