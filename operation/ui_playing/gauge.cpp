// The operation screen's side of the CT-bed and defibrillator mini-games, which come with them.
#include "operation/ui_playing/ui_playing.h"

void UIPlaying::CTBedStep() {}
void UIPlaying::DefibrillatorStep() {}
void UIPlaying::StopDefibrillatorGame() {}

// The charge game itself comes with the gauge; until then the paddles lie on the chest until they are cancelled.
void UIPlaying::StartChuChanGame() {}
void UIPlaying::StopChuChanGame() { StopDefibrillatorGame(); }
