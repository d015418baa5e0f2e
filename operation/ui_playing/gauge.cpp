// The operation screen's side of the CT-bed and defibrillator mini-games, which come with them.
#include "operation/ui_playing/ui_playing.h"

void UIPlaying::CTBedStep() {}
void UIPlaying::DefibrillatorStep() {}
void UIPlaying::StopDefibrillatorGame() {}
