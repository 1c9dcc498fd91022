// Text entry: the caret and editing keys, input-method compositions shown at the caret and kept out
// of the text until typed, the length cap with pasted text, and the field's place for the input
// method's candidates.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui_support.h"

using namespace engine;

namespace {

class TextInput : public uitest::UiFixture {
  protected:
    TextInput() {
        auto& o = child("Field");
        label = &o.addComponent<Label>();
        label->setSize({300, 40});
        field = &o.addComponent<InputField>();
        field->caretBlinkPeriod = 0;  // the caret stays on: the shown text is stable
        tap({0, 0});
    }
    void Frame(const std::string& text, std::initializer_list<Key> keys = {}) {
        if (!text.empty()) eng.input().queueText(text);
        for (Key k : keys) eng.input().queueKey(k);
        eng.step();
    }
    void Compose(const std::string& text, int cursor) {
        eng.input().queueComposition({text, cursor});
        eng.step();
    }
    Label* label;
    InputField* field;
};

TEST_F(TextInput, TheCaretMovesByCodePointAndTypedTextGoesInThere) {
    Frame("가나다");
    Frame("", {Key::Left, Key::Left});
    Frame("X");
    EXPECT_EQ(label->plainText(), "가X|나다");
    Frame("", {Key::Backspace, Key::Delete});
    EXPECT_EQ(field->text(), "가다");
    Frame("", {Key::Home});
    Frame("😀");
    Frame("", {Key::End});
    Frame("!");
    EXPECT_EQ(field->text(), "😀가다!");
    EXPECT_EQ(label->plainText(), "😀가다!|");
}

TEST_F(TextInput, ACompositionShowsAtTheCaretAndJoinsTheTextOnlyWhenTyped) {
    Frame("하늘");
    Compose("거", 1);
    EXPECT_EQ(field->text(), "하늘") << "still composing";
    EXPECT_EQ(label->plainText(), "하늘거|");
    Compose("검", 1);
    Frame("", {Key::Backspace});  // the input method's key while it composes, not the field's
    EXPECT_EQ(field->text(), "하늘");
    Frame("검");  // typed: the composition ends with it
    EXPECT_EQ(field->text(), "하늘검");
    EXPECT_EQ(label->plainText(), "하늘검|");
    Compose("きし", 1);
    EXPECT_EQ(label->plainText(), "하늘검き|し") << "the input method's own cursor inside the composition";
    tap({0, 400});
    EXPECT_EQ(label->plainText(), "하늘검") << "ending the edit drops the composition";
}

TEST_F(TextInput, TheCapTakesWhatFitsOfAPasteAndDropsLineBreaks) {
    field->setMaxChars(5);
    Frame("ab\ncd");
    EXPECT_EQ(field->text(), "abcd");
    Frame("", {Key::Home});
    Frame("日本語");
    EXPECT_EQ(field->text(), "日abcd") << "only one more code point fits";
    EXPECT_EQ(field->caret(), std::string("日").size());
}

TEST_F(TextInput, TheEditedFieldTellsTheInputMethodWhereItIs) {
    ASSERT_TRUE(field->isSelected());
    ASSERT_TRUE(eng.input().textInputRect().has_value());
    const Rect r = *eng.input().textInputRect();
    EXPECT_GT(r.w, 0);
    EXPECT_GT(r.h, 0);
    tap({0, 400});
    EXPECT_FALSE(eng.input().textInputRect().has_value());
    EXPECT_FALSE(eng.input().textInputWanted());
}

}  // namespace
