#include <gtest/gtest.h>

#include "engine/net/JsonWriter.h"

using engine::JsonWriter;

TEST(JsonWriter, KeepsInsertionOrderAndReplacesInPlace) {
    JsonWriter writer;
    writer.add("zeta", "1").add("alpha", "2").add("mid", "3").add("alpha", "4");
    EXPECT_EQ(writer.dump(), R"({"zeta":"1","alpha":"4","mid":"3"})");
    EXPECT_EQ(JsonWriter().dump(), "{}");
}

TEST(JsonWriter, EscapesQuotesAndControlsButKeepsKorean) {
    JsonWriter writer;
    writer.add("say", "he said \"hi\"\\").add("lines", "a\nb\tc").add("name", "홍길동");
    EXPECT_EQ(writer.dump(),
              "{\"say\":\"he said \\\"hi\\\"\\\\\",\"lines\":\"a\\nb\\tc\",\"name\":\"홍길동\"}");
}

TEST(JsonWriter, InvalidUtf8IsReplacedInsteadOfThrowing) {
    JsonWriter writer;
    writer.add("bad", std::string("a\xff") + "b");
    EXPECT_EQ(writer.dump(),
              "{\"bad\":\"a\xEF\xBF\xBD"
              "b\"}");
}

TEST(JsonWriter, ParsesWhatItWritesInOrder) {
    JsonWriter writer;
    writer.add("b", "x\"y").add("a", "용사\n");
    auto members = JsonWriter::parseFlatObject(writer.dump());
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 2u);
    EXPECT_EQ((*members)[0], std::make_pair(std::string("b"), std::string("x\"y")));
    EXPECT_EQ((*members)[1], std::make_pair(std::string("a"), std::string("용사\n")));
}

TEST(JsonWriter, ParserRefusesAnythingButAFlatObjectOfStrings) {
    for (const char* text : {"", "not json", "[\"a\"]", "\"text\"", "42", R"({"a":1})", R"({"a":{"b":"c"}})",
                             R"({"a":"b")", R"({"a":null})"}) {
        std::string error;
        EXPECT_EQ(JsonWriter::parseFlatObject(text, &error), std::nullopt) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
