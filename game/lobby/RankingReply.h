#pragma once
// The replies of the ranking commands, read whole before anything is shown: a list reply's first
// record is the player's own value and rank, every further record a ranked player (id, nickname,
// value) whose rank is its position; an end-of-run reply's record holds the player's rank and value
// in fields 1 and 2. A record too short or a number that does not parse refuses the whole reply
// (logged), so a broken reply never half-changes a window.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "game/lobby/ServerCommand.h"
#include "game/profile/StateText.h"

class RankingReply {
  public:
    template <class Value>
    struct Entry {
        std::string userId;
        std::string nickName;
        Value value{};
    };
    template <class Value>
    struct List {
        Value myValue{};
        int32_t myRank = 0;
        std::vector<Entry<Value>> entries;
    };
    template <class Value>
    struct Own {
        int32_t rank = 0;
        Value value{};
    };

    template <class Value>
    static std::optional<List<Value>> ReadList(const std::string& command, const std::string& body) {
        const auto records = ServerCommand::Records(body);
        List<Value> list;
        if (records.empty() || records[0].size() < 2) return Refuse<List<Value>>(command, "no own record");
        auto myValue = Parse<Value>(records[0][0]);
        auto myRank = StateText::ParseInt32(records[0][1]);
        if (!myValue || !myRank) return Refuse<List<Value>>(command, "the own record is not numbers");
        list.myValue = *myValue;
        list.myRank = *myRank;
        for (size_t i = 1; i < records.size(); ++i) {
            const auto& fields = records[i];
            auto value = fields.size() >= 3 ? Parse<Value>(fields[2]) : std::nullopt;
            if (!value) return Refuse<List<Value>>(command, "record " + std::to_string(i) + " is cut short");
            list.entries.push_back({fields[0], fields[1], *value});
        }
        return list;
    }

    template <class Value>
    static std::optional<Own<Value>> ReadOwn(const std::string& command, const std::string& body) {
        const auto records = ServerCommand::Records(body);
        if (records.empty() || records[0].size() < 3) return Refuse<Own<Value>>(command, "no record");
        auto rank = StateText::ParseInt32(records[0][1]);
        auto value = Parse<Value>(records[0][2]);
        if (!rank || !value) return Refuse<Own<Value>>(command, "the record is not numbers");
        return Own<Value>{*rank, *value};
    }

  private:
    template <class Value>
    static std::optional<Value> Parse(const std::string& text) {
        if constexpr (std::is_same_v<Value, float>) {
            auto value = StateText::ParseDouble(text);
            return value ? std::optional<float>(static_cast<float>(*value)) : std::nullopt;
        } else {
            return StateText::ParseInt64(text);
        }
    }
    template <class Result>
    static std::optional<Result> Refuse(const std::string& command, const std::string& why) {
        engine::Log::warning("\"" + command + "\" reply ignored: " + why);
        return std::nullopt;
    }
};
