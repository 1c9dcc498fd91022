#pragma once
// The two option switches, as indexes of OptionWindow::m_OptionState and of the "OptionState" file.
enum class OptionTypeIndex : int { BGM = 0, SoundFx = 1 };
