#include "game/story/TalkWindowRightFace.h"

void TalkWindowRightFace::ShowWindow(bool) {}
void TalkWindowRightFace::ClearFace() {}
void TalkWindowRightFace::RefreshSortOrder() {}
void TalkWindowRightFace::SetTexts(const std::string&, const std::string&) {}
