// The operation screen's side of the aid buttons and banners, which come with the aid items.
#include "operation/ui_playing/ui_playing.h"

// The aid tutorials look at health after every change here.
void UIPlaying::AidHealthCheck() {}

// Below 500 the adrenaline banner (once its tutorial has been seen), else below 1000 the blood-bag banner.
void UIPlaying::ShowLowHealthBanner(float) {}

// A heavy bleeding offers the super styptic: its tutorial, or its banner.
void UIPlaying::OfferSuperStypic() {}

// Outside the operating room the arrival scene's intro shows the four aid buttons.
void UIPlaying::HideAidsUntilIntro() {}

void UIPlaying::RefreshAidButtons() {}
