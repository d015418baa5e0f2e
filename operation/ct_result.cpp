/*
 * Draws a body film with grey organs, shows the current disease's part and puts a frame round it.
 * Each pass runs InitState, which returns the organs to their grey look, then SetDisease, which
 * picks the part by disease type and ends in RingFinding. The steps share finding_, the object to
 * frame, and greys_, the looks saved on the first pass. InitState has to come first, or marks from
 * an earlier disease stay.
 */
#include "operation/ct_result.h"

#include <algorithm>
#include <initializer_list>

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"

ENGINE_COMPONENT(CTResult);

namespace {

using D = DiseaseMgr::DiseaseType;
constexpr int kLastScannedLevel = 20;

engine::Object* ObjectOf(engine::Sprite* sprite) { return sprite ? &sprite->gameObject() : nullptr; }

engine::Object* FirstChild(engine::Sprite* organ) {
    if (!organ || organ->transform().childCount() == 0) return nullptr;
    return organ->transform().GetChild(0).ifAlive();
}

void Hide(engine::Object* part) {
    if (part) part->SetActiveRecursively(false);
}

// Switches only the sprite, so the object stays active and its children can still be seen.
void DrawItself(engine::Object* part, bool drawn) {
    if (!part) return;
    if (auto sprite = part->GetComponent<engine::Sprite>()) sprite->SetEnabled(drawn);
}

}  // namespace

void CTResult::Bind(engine::Fields& fields) {
    fields("kidneyLeft", kidneyLeft);
    fields("kidneyRight", kidneyRight);
    fields("liver", liver);
    fields("lung", lung);
    fields("heart", heart);
    fields("brain", brain);
    fields("dachang", dachang);
    fields("gallbladder", gallbladder);
    fields("pancreas", pancreas);
    fields("spleen", spleen);
    fields("target", target);
}

void CTResult::Start() {
    if (auto stomach = transform().Find("Stomach")) stomachSprite = stomach->GetComponent<engine::Sprite>();
    const DataManager* data = DataManager::Instance.ifAlive();
    if (!data) return;
    int level = data->curLevelIndex;
    bool away = OperationCamMov::CurrentScence() != OperationCamMov::ScenceName::Normal;
    bool scanned = data->finishCTGame && data->winCTGame;
    // Decides only whether the film is drawn right here; the pass that OnEnable starts has no such
    // test. Level 5 outside the Normal scene draws at once, while level 25 needs a finished and
    // won scan.
    if ((level >= 0 && level <= kLastScannedLevel && away) || scanned) {
        InitState();
        SetDisease();
    }
}

// Each enabling redraws the film, and waiting for the end of the frame lets a disease type set
// later in that frame count.
void CTResult::OnEnable() { StartRoutine(SetAfterFrame()); }

engine::Routine CTResult::SetAfterFrame() {
    co_await engine::EndOfFrame();
    InitState();
    SetDisease();
}

// The grey organs keep their own sprites; each red part is hidden until its case shows it.
void CTResult::InitState() {
    // Has to precede RestoreGreys, which saves the stomach's look with the others on the first
    // pass.
    if (!stomachSprite) {
        if (auto stomach = transform().Find("Stomach")) stomachSprite = stomach->GetComponent<engine::Sprite>();
    }
    RestoreGreys();
    Hide(FirstChild(dachang.ifAlive()));
    for (engine::Object* organ : {ObjectOf(liver.ifAlive()), lung.ifAlive()}) {
        if (!organ) continue;
        // The recursive call turns off each child by itself, so reactivating the organ brings back
        // only the organ, not its parts.
        organ->SetActiveRecursively(false);
        organ->SetActive(true);
        DrawItself(organ, true);
    }
    // A lobe case turns these two sprites off; their objects stay hidden here until a case shows
    // one.
    for (auto side : {"LeftLung", "RightLung"}) DrawItself(Child(lung.ifAlive(), side), true);
    Hide(ObjectOf(heart.ifAlive()));
    Hide(FirstChild(kidneyLeft.ifAlive()));
    Hide(FirstChild(kidneyRight.ifAlive()));
    // Show keeps a finding that is already set, so an old one would hold the frame in its place.
    finding_ = nullptr;
    if (target) target->SetActive(false);
}

void CTResult::RestoreGreys() {
    // Saved once, while the organs still have their grey look; saving on a later pass would record
    // a red sprite as the grey one. Lung, heart and dachang are left out because their own sprites
    // are not replaced.
    if (greys_.empty()) {
        for (auto* organ :
             {&kidneyLeft, &kidneyRight, &liver, &brain, &gallbladder, &pancreas, &spleen, &stomachSprite}) {
            if (engine::Sprite* sprite = organ->ifAlive())
                greys_.push_back({*organ, sprite->spriteName(), sprite->depth(), sprite->width(), sprite->height()});
        }
    }
    for (const Grey& grey : greys_) {
        engine::Sprite* sprite = grey.sprite.ifAlive();
        if (!sprite) continue;
        sprite->SetSpriteName(grey.spriteName);
        sprite->SetDepth(grey.depth);
        sprite->SetDimensions(grey.width, grey.height);
    }
}

void CTResult::SetDisease() {
    // With no DiseaseMgr the film stays grey and unframed.
    if (DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive()) SetDisease(disease->curDiseaseType);
}

void CTResult::SetDisease(DiseaseType type) {
    Hide(transform().Find("ForeignBody/Chang").ifAlive());
    Hide(transform().Find("ForeignBody/Stomach").ifAlive());
    // The lobes show alone: their lung stays in place undrawn.
    auto lobes = [this](const char* side, std::initializer_list<const char*> names) {
        engine::Object* lungSide = Child(lung.ifAlive(), side);
        if (!lungSide) return;
        lungSide->SetActive(true);
        DrawItself(lungSide, false);
        for (const char* name : names) Show(Child(lung.ifAlive(), std::string(side) + "/" + name));
        // Replaces the lobe that Show noted, so the frame centres on the whole side of the lung
        // and takes all its shown lobes into the measure.
        finding_ = lungSide->handle();
    };
    switch (type) {
        case D::Heart_Change: Show(ObjectOf(heart.ifAlive())); break;
        case D::KidneyLeft_Change:
        case D::KidneyLeft_Excise: Redden(kidneyLeft.ifAlive(), "shen_l_red", true); break;
        case D::KidneyRight_Change:
        case D::KidneyRight_Excise: Redden(kidneyRight.ifAlive(), "shen_r_red", true); break;
        case D::Brain_Change: Redden(brain.ifAlive(), "danao_red", false); break;
        case D::Liver_Change: Redden(liver.ifAlive(), "gan_red", false); break;
        case D::Stomach_Change: Redden(stomachSprite.ifAlive(), "wei_red", true); break;
        // In this and the two adrenal cases the organ stays grey and only its first child shows.
        case D::Appendix_Excise: Show(FirstChild(dachang.ifAlive())); break;
        case D::AdrinalGlandLeft_Excise: Show(FirstChild(kidneyLeft.ifAlive())); break;
        case D::AdrinalGlandRight_Excise: Show(FirstChild(kidneyRight.ifAlive())); break;
        case D::GallBladder_Excise: Redden(gallbladder.ifAlive(), "dan_red", true); break;
        case D::Pancreas_Excise: Redden(pancreas.ifAlive(), "yixian_red", true); break;
        case D::LungLeft_Excise: Show(Child(lung.ifAlive(), "LeftLung")); break;
        case D::LungRight_Excise: Show(Child(lung.ifAlive(), "RightLung")); break;
        case D::Spleen_Excise: Redden(spleen.ifAlive(), "pi_red", false); break;
        case D::LiverLeft_Cut: Show(Child(ObjectOf(liver.ifAlive()), "LeftPart")); break;
        case D::LiverRight_Cut: Show(Child(ObjectOf(liver.ifAlive()), "RightPart")); break;
        case D::LungLeftMin_Cut: lobes("LeftLung", {"LungDown"}); break;
        case D::LungLeftMax_Cut: lobes("LeftLung", {"LungDown", "LungMid"}); break;
        case D::LungRightMin_Cut: lobes("RightLung", {"LungDown"}); break;
        case D::LungRightMax_Cut: lobes("RightLung", {"LungDown", "LungMid"}); break;
        case D::ForeignBody: Show(transform().Find("ForeignBody/Stomach").ifAlive(), true); break;
        case D::Dachang_ForeignBody: Show(transform().Find("ForeignBody/Chang").ifAlive(), true); break;
        default: break;  // the amputations show nothing on the film
    }
    RingFinding();
}

engine::Object* CTResult::Child(engine::Object* organ, const std::string& path) const {
    return organ ? organ->transform().Find(path).ifAlive() : nullptr;
}

// A part shows (a foreign body's group with its pieces), and where it lies becomes the finding.
void CTResult::Show(engine::Object* part, bool withChildren) {
    if (!part) return;
    if (withChildren) {
        part->SetActiveRecursively(true);
    } else {
        part->SetActive(true);
    }
    DrawItself(part, true);
    if (!finding_) finding_ = part->handle();
}

// The grey organ takes its red sprite, at its red size; some lie over their neighbours.
void CTResult::Redden(engine::Sprite* organ, const char* spriteName, bool raise) {
    if (!organ) return;
    organ->gameObject().SetActive(true);
    organ->SetSpriteName(spriteName);
    // Must follow the new sprite name, since the size is taken from the sprite in use.
    organ->MakePixelPerfect();
    if (raise) organ->SetDepth(RaisedDepth);
    finding_ = organ->gameObject().handle();
}

// The frame sits round the finding, a margin wider than its sprite's longer side.
void CTResult::RingFinding() {
    engine::Object* found = finding_.ifAlive();
    if (!target) return;
    target->SetActive(found != nullptr);
    if (!found) return;
    // The finding may sit deeper in the hierarchy, so its world position is converted to this
    // object's space; the result fits the frame while the frame's parent shares that space.
    engine::vec3 at = transform().InverseTransformPoint(found->transform().position());
    target->transform().SetLocalPosition({at.x, at.y, 0});
    auto frame = target->GetComponent<engine::Sprite>();
    int side = 0;
    auto measure = [&side](engine::Object& part) {
        // Undrawn sprites do not count, which leaves out a lung side whose lobes show alone.
        if (auto sprite = part.GetComponent<engine::Sprite>(); sprite && sprite->enabled())
            side = std::max({side, sprite->width(), sprite->height()});
    };
    measure(*found);
    for (int i = 0; i < found->transform().childCount(); i++) {
        if (auto child = found->transform().GetChild(i); child && child->activeSelf()) measure(*child);
    }
    // A 40 by 60 sprite with a shown 50 by 30 child gives 60 plus TargetMargin for width and
    // height. With nothing measured the frame keeps its former size.
    if (frame && side > 0) frame->SetDimensions(side + TargetMargin, side + TargetMargin);
}
