// The stable names of the hint kinds.
#include "PageHint.h"

namespace authoring {

// Turns a hint kind into a fixed text key through a single switch. The keys don't depend on the
// enumerators' numeric values, so reordering THintKind leaves them as they are, while editing a
// string here changes the name that the tests and the hint list know. The returned views point at
// string literals and stay valid for the whole run.
std::string_view HintKey(THintKind kind) noexcept {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new kind that has no key yet.
    switch (kind) {
        case THintKind::UnclosedTag: return "unclosed-tag";
        case THintKind::StrayEndTag: return "stray-end-tag";
        case THintKind::MisplacedTag: return "misplaced-tag";
        case THintKind::NotAllowedHere: return "not-allowed-here";
        case THintKind::UnknownElement: return "unknown-element";
        case THintKind::UnknownAttribute: return "unknown-attribute";
        case THintKind::RepeatedAttribute: return "repeated-attribute";
        case THintKind::RepeatedId: return "repeated-id";
        case THintKind::UnknownEntity: return "unknown-entity";
        case THintKind::EntitySemicolon: return "entity-semicolon";
        case THintKind::MissingQuote: return "missing-quote";
        case THintKind::UnfinishedTag: return "unfinished-tag";
        case THintKind::BadComment: return "bad-comment";
        case THintKind::TooDeep: return "too-deep";
        case THintKind::MissingDoctype: return "missing-doctype";
        case THintKind::MisplacedDoctype: return "misplaced-doctype";
        case THintKind::MissingTitle: return "missing-title";
        case THintKind::MissingAlt: return "missing-alt";
        case THintKind::ObsoleteElement: return "obsolete-element";
        case THintKind::ObsoleteAttribute: return "obsolete-attribute";
        case THintKind::MissingCharset: return "missing-charset";
        case THintKind::WrongCharset: return "wrong-charset";
        case THintKind::CssUnknownProperty: return "css-unknown-property";
        case THintKind::CssMissingSemicolon: return "css-missing-semicolon";
        case THintKind::CssMissingColon: return "css-missing-colon";
        case THintKind::CssUnclosedBlock: return "css-unclosed-block";
        case THintKind::CssStrayBrace: return "css-stray-brace";
        case THintKind::CssMissingUnit: return "css-missing-unit";
        case THintKind::CssBadColour: return "css-bad-colour";
    }
    // Each enumerator returns above, so this is reached only by a value outside the enumeration,
    // such as one cast from a number.
    return "unknown";
}

}  // namespace authoring
