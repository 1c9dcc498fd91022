#include "engine/net/FlatJsonReader.h"

#include <simdjson.h>

#include <unordered_map>

namespace engine {

namespace {

// Each thread keeps its parser, so its buffers are allocated once, not per request. The DOM parser
// runs the fastest kernel this processor has (chosen at run time).
simdjson::dom::parser& threadParser() {
    thread_local simdjson::dom::parser parser;
    return parser;
}

class MemberCollector {
  public:
    explicit MemberCollector(size_t maxMembers) : maxMembers_(maxMembers) {}

    // False (with the reason) to stop.
    bool add(std::string_view name, std::string_view value) {
        auto [place, added] = index_.try_emplace(std::string(name), members_.size());
        if (added) {
            if (members_.size() >= maxMembers_)
                return fail("more than " + std::to_string(maxMembers_) + " members");
            members_.emplace_back(name, value);
        } else {
            members_[place->second].second = value;
        }
        return true;
    }
    bool fail(std::string reason) {
        reason_ = std::move(reason);
        return false;
    }

    FlatJsonReader::Members take() { return std::move(members_); }
    const std::string& reason() const { return reason_; }

  private:
    size_t maxMembers_;
    FlatJsonReader::Members members_;
    std::unordered_map<std::string, size_t> index_;
    std::string reason_;
};

bool collect(const simdjson::padded_string& text, MemberCollector& collector) {
    simdjson::dom::element document;
    if (threadParser().parse(text).get(document)) return collector.fail("not valid JSON");
    simdjson::dom::object object;
    if (document.get(object)) return collector.fail("JSON is not an object");
    for (simdjson::dom::key_value_pair member : object) {
        std::string_view value;
        if (member.value.get(value)) return collector.fail("a member is not a string");
        if (!collector.add(member.key, value)) return false;
    }
    return true;
}

}  // namespace

std::optional<FlatJsonReader::Members> FlatJsonReader::parse(std::string_view text, std::string* error,
                                                             size_t maxMembers) {
    MemberCollector collector(maxMembers);
    // The parser reads a few bytes past the end, so it needs its own padded copy.
    const simdjson::padded_string padded(text);
    if (!collect(padded, collector)) {
        if (error) *error = collector.reason();
        return std::nullopt;
    }
    return collector.take();
}

}  // namespace engine
