/*
 * Pins the exact text JsonWriter produces and what the parsers accept in return: one flat object
 * whose values are strings. Expected output is compared byte for byte, so member order and
 * escaping are part of the contract. Parsers report failure with nullopt and a filled error
 * string.
 */
#include <gtest/gtest.h>

#include "engine/net/FlatJsonReader.h"
#include "engine/net/JsonWriter.h"

using engine::FlatJsonReader;
using engine::JsonWriter;

TEST(JsonWriter, KeepsInsertionOrderAndReplacesInPlace) {
    JsonWriter writer;
    // The second "alpha" changes the value where it stands, between "zeta" and "mid", and does not
    // move to the end.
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
    // The byte 0xff cannot occur in UTF-8, so it comes out as U+FFFD, the bytes EF BF BD. The "b"
    // is a separate literal because a hex escape would otherwise take it as another digit.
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
    // Covers wrong top-level types, values that are not strings, a missing brace, trailing text, a
    // trailing comma and invalid UTF-8.
    for (const char* text :
         {"", "not json", "[\"a\"]", "\"text\"", "42", R"({"a":1})", R"({"a":{"b":"c"}})", R"({"a":"b")",
          R"({"a":null})", R"({"a":"b"} {"c":"d"})", R"({"a":"b"}x)", "{\"a\":\"\xff\"}", R"({"a":"b",})"}) {
        std::string error;
        EXPECT_EQ(JsonWriter::parseFlatObject(text, &error), std::nullopt) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(FlatJsonReader, RefusesAnObjectWithMoreMembersThanTheLimit) {
    std::string error;
    EXPECT_EQ(FlatJsonReader::parse(R"({"a":"1","b":"2","c":"3","d":"4"})", &error, 3), std::nullopt);
    EXPECT_EQ(error, "more than 3 members");
    // The limit is inclusive: three members pass with a limit of 3.
    auto three = FlatJsonReader::parse(R"({"a":"1","b":"2","c":"3"})", &error, 3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->size(), 3u);
}

TEST(FlatJsonReader, ANameGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    auto members = FlatJsonReader::parse(R"({"a":"1","b":"2","a":"3"})");
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 2u);
    EXPECT_EQ((*members)[0], std::make_pair(std::string("a"), std::string("3")));
    EXPECT_EQ((*members)[1], std::make_pair(std::string("b"), std::string("2")));
    // Repeats do not count against the limit: only distinct members are kept.
    EXPECT_TRUE(FlatJsonReader::parse(R"({"a":"1","a":"2","a":"3"})", nullptr, 1));
}
