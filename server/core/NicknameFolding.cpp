/*
 * Wraps ICU's UTF-8, normalisation and look-alike functions behind three stateless calls on UTF-8
 * text. Input is checked for well-formed UTF-8 before it becomes a UnicodeString, and the result
 * is turned back into UTF-8. The ICU objects are shared by all calls: ICU owns the normalisers,
 * while the spoof checker belongs to a static here.
 */
#include "server/core/NicknameFolding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <memory>
#include <stdexcept>

namespace {

// U8_NEXT moves `at` past each sequence and sets `c` negative on an ill-formed one.
bool validUtf8(std::string_view text) {
    int32_t at = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (at < length) {
        UChar32 c = 0;
        U8_NEXT(text.data(), at, length, c);
        if (c < 0) return false;
    }
    return true;
}

// The returned instance is an ICU singleton, so callers must not delete it.
const icu::Normalizer2& normalizer(bool caseFolded) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* instance = caseFolded ? icu::Normalizer2::getNFKCCasefoldInstance(status)
                                                  : icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status) || !instance) throw std::runtime_error("ICU has no NFKC normaliser");
    return *instance;
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

struct SpoofCheckerClose {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// Opened once; ICU's checks on a configured checker are safe from several threads.
const USpoofChecker& spoofChecker() {
    // If opening throws, the static stays uninitialised and the next call tries again.
    static const std::unique_ptr<USpoofChecker, SpoofCheckerClose> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        if (U_FAILURE(status) || !opened) throw std::runtime_error("ICU has no confusable data");
        return std::unique_ptr<USpoofChecker, SpoofCheckerClose>(opened);
    }();
    return *checker;
}

}  // namespace

std::optional<std::string> NicknameFolding::normalized(std::string_view utf8) {
    // Needed because fromUTF8 would quietly put U+FFFD in place of ill-formed bytes instead of
    // failing.
    if (!validUtf8(utf8)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    icu::UnicodeString result = normalizer(false).normalize(text, status);
    if (U_FAILURE(status)) return std::nullopt;
    return toUtf8(result);
}

bool NicknameFolding::hasFormatOrControl(std::string_view utf8) {
    int32_t at = 0;
    const auto length = static_cast<int32_t>(utf8.size());
    while (at < length) {
        UChar32 c = 0;
        U8_NEXT(utf8.data(), at, length, c);
        // Ill-formed text counts as a hit, so a caller that refuses on true refuses it as well.
        if (c < 0) return true;
        const int8_t type = u_charType(c);
        if (type == U_FORMAT_CHAR || type == U_CONTROL_CHAR) return true;
    }
    return false;
}

std::string NicknameFolding::foldedKey(std::string_view utf8) {
    if (!validUtf8(utf8)) return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString key =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // The skeleton maps a look-alike to its prototype, which may be a capital ("Т" to "T", "0" to
    // "O"), and case folding may meet look-alikes the skeleton did not: two rounds of skeleton then
    // fold cover both ways.
    for (int round = 0; round < 2; ++round) {
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, key, skeleton, &status);
        // ICU calls do nothing once `status` holds a failure, so the one check below covers the
        // skeleton step too.
        key = normalizer(true).normalize(skeleton, status);
        if (U_FAILURE(status)) return {};
    }
    return toUtf8(key);
}
