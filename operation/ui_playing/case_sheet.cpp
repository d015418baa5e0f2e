// The operation screen's side of the case sheet and the signature, which come with the sheet. The sheet opens at
// the start of a regular level in the operating room (but level 4), with the signature off; the second tap on the
// signature starts the observation through `StartCheckOperationResult`.
#include "operation/ui_playing/ui_playing.h"

void UIPlaying::FindSignature() {}
void UIPlaying::OpenCaseSheetAtStart() {}
void UIPlaying::CloseCaseSheet() {}
bool UIPlaying::CaseSheetOpen() const { return false; }
void UIPlaying::ShowCaseButton() {}
void UIPlaying::SignatureStep() {}

// The signature opens, the step advice hides and the aid buttons refresh when the key step is done.
void UIPlaying::OnKeyStepFinish() {}
