/*
 * Finds each interface by dynamic_cast from the current screen or tutorial panel; absent or of
 * another type, it is null.
 */
#include "menus/menu_seams.h"

#include "core/playing_screen.h"
#include "core/ui_manager.h"

FinishedOperation* FinishedOperation::Current() { return dynamic_cast<FinishedOperation*>(PlayingScreen::Current()); }

TutorialHints* TutorialHints::Current() {
    UIManager* ui = UIManager::Instance.ifAlive();
    return ui ? dynamic_cast<TutorialHints*>(ui->tutorialPanel.ifAlive()) : nullptr;
}
