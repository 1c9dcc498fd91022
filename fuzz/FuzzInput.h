#pragma once
// Reads a fuzzer's bytes as a little stream of choices: single bytes, short texts and the rest.
// Reading past the end gives zeros and empty texts, so every input is a valid (if short) script.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, size_t size) : text_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return position_ >= text_.size(); }
    uint8_t byte() { return empty() ? 0 : static_cast<uint8_t>(text_[position_++]); }
    // A whole number in [0, count) taken from one byte; 0 when count is 0.
    size_t choose(size_t count) { return count == 0 ? 0 : byte() % count; }
    // A text of up to 255 bytes: its length byte, then its bytes (fewer at the end of the input).
    std::string text() {
        size_t length = byte();
        std::string_view piece = text_.substr(std::min(position_, text_.size()), length);
        position_ += piece.size();
        return std::string(piece);
    }
    // Everything not read yet.
    std::string rest() {
        std::string_view piece = text_.substr(std::min(position_, text_.size()));
        position_ = text_.size();
        return std::string(piece);
    }

  private:
    std::string_view text_;
    size_t position_ = 0;
};

}  // namespace fuzz
