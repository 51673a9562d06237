#include "regexpattern.h"

#include "usererror.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace tavelorn {

namespace {

// Bounds that no sensible rule comes near on a result, and that stop a pattern whose
// backtracking would otherwise freeze the program.
constexpr uint32_t matchLimit = 10'000'000;
constexpr uint32_t depthLimit = 100'000;

// What a thread's matches share: the limits, and room for where a match is, whatever the
// pattern (only the whole match is read). A result is matched line by line, and making these
// for each line would cost about as much as the match.
struct MatchContext {
    MatchContext()
        : context(pcre2_match_context_create(nullptr))
        , data(pcre2_match_data_create(1, nullptr)) {
        pcre2_set_match_limit(context, matchLimit);
        pcre2_set_depth_limit(context, depthLimit);
    }
    ~MatchContext() {
        pcre2_match_data_free(data);
        pcre2_match_context_free(context);
    }
    MatchContext(const MatchContext&) = delete;
    MatchContext& operator=(const MatchContext&) = delete;
    pcre2_match_context* context;
    pcre2_match_data* data;
};

struct Fault {
    int code;
    const char16_t* reason;
};

// PCRE2 explains itself in English: whoever writes a rule reads its usual faults in French.
constexpr Fault faults[] = {
    {PCRE2_ERROR_END_BACKSLASH, u"\\ à la fin de l'expression"},
    {PCRE2_ERROR_UNKNOWN_ESCAPE, u"caractère inconnu après \\"},
    {PCRE2_ERROR_QUANTIFIER_OUT_OF_ORDER, u"nombres dans le désordre dans un quantificateur {}"},
    {PCRE2_ERROR_QUANTIFIER_TOO_BIG, u"nombre trop grand dans un quantificateur {}"},
    {PCRE2_ERROR_MISSING_SQUARE_BRACKET, u"crochet fermant ] manquant"},
    {PCRE2_ERROR_CLASS_RANGE_ORDER, u"intervalle dans le désordre entre crochets"},
    {PCRE2_ERROR_QUANTIFIER_INVALID, u"quantificateur sans rien à répéter"},
    {PCRE2_ERROR_INVALID_AFTER_PARENS_QUERY, u"caractère inconnu après (?"},
    {PCRE2_ERROR_MISSING_CLOSING_PARENTHESIS, u"parenthèse fermante ) manquante"},
    {PCRE2_ERROR_BAD_SUBPATTERN_REFERENCE, u"référence à un groupe qui n'existe pas"},
    {PCRE2_ERROR_MISSING_COMMENT_CLOSING, u"commentaire (?# sans parenthèse fermante"},
    {PCRE2_ERROR_PARENTHESES_NEST_TOO_DEEP, u"parenthèses imbriquées trop profondément"},
    {PCRE2_ERROR_PATTERN_TOO_LARGE, u"expression trop longue"},
    {PCRE2_ERROR_UNMATCHED_CLOSING_PARENTHESIS, u"parenthèse fermante ) sans parenthèse ouvrante"},
    {PCRE2_ERROR_LOOKBEHIND_NOT_FIXED_LENGTH, u"assertion arrière de longueur variable"},
    {PCRE2_ERROR_UNKNOWN_POSIX_CLASS, u"classe POSIX inconnue"},
    {PCRE2_ERROR_NOMEMORY, u"mémoire insuffisante"},
};

QString errorText(int code) {
    for (const Fault& fault : faults) {
        if (fault.code == code)
            return QString::fromUtf16(fault.reason);
    }
    return QStringLiteral("erreur n° %1 de la bibliothèque PCRE2").arg(code);
}

} // namespace

void RegexPattern::CodeDeleter::operator()(pcre2_real_code_8* code) const {
    pcre2_code_free(code);
}

RegexPattern::RegexPattern(const QString& pattern, const QString& ruleName)
    : ruleName_(ruleName) {
    const QByteArray utf8 = pattern.toUtf8();
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(context, PCRE2_NEWLINE_ANY);
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8.constData()), utf8.size(),
                              PCRE2_UTF, &error, &offset, context));
    pcre2_compile_context_free(context);
    if (!code_) {
        // The offset counts characters of the pattern, as the user sees it.
        const auto characterOffset =
            QString::fromUtf8(utf8.first(static_cast<qsizetype>(offset))).size();
        throw UserError(QStringLiteral("Erreur dans l'expression régulière à l'offset %1 : %2")
                            .arg(characterOffset)
                            .arg(errorText(error)));
    }
    pcre2_jit_compile(code_.get(), PCRE2_JIT_COMPLETE); // faster where available
}

RegexPattern::~RegexPattern() = default;
RegexPattern::RegexPattern(RegexPattern&&) noexcept = default;
RegexPattern& RegexPattern::operator=(RegexPattern&&) noexcept = default;

QStringList RegexPattern::allMatches(QStringView subject) const {
    return matches(subject, false);
}

QString RegexPattern::firstMatch(QStringView subject) const {
    const QStringList found = matches(subject, true);
    return found.isEmpty() ? QString() : found.first();
}

QStringList RegexPattern::matches(QStringView subject, bool firstOnly) const {
    const QByteArray utf8 = subject.toUtf8();
    const auto* text = reinterpret_cast<PCRE2_SPTR>(utf8.constData());
    static thread_local MatchContext shared;
    pcre2_match_data* data = shared.data;
    QStringList found;
    PCRE2_SIZE start = 0;
    while (start <= static_cast<PCRE2_SIZE>(utf8.size())) {
        // The subject comes from a QString, so it is valid UTF-8; checking it again on every
        // call would make finding all matches take time with the square of its length.
        const int result = pcre2_match(code_.get(), text, utf8.size(), start,
                                       PCRE2_NOTEMPTY | PCRE2_NO_UTF_CHECK, data, shared.context);
        if (result == PCRE2_ERROR_NOMATCH)
            break;
        if (result < 0) {
            if (result == PCRE2_ERROR_MATCHLIMIT || result == PCRE2_ERROR_DEPTHLIMIT ||
                result == PCRE2_ERROR_JIT_STACKLIMIT)
                throw UserError(QStringLiteral("L'expression régulière%1 demande trop de calculs "
                                               "sur ce texte : modifiez-la.")
                                    .arg(ruleLabel()));
            throw UserError(QStringLiteral("Erreur dans l'expression régulière%1 : %2")
                                .arg(ruleLabel(), errorText(result)));
        }
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        found << QString::fromUtf8(utf8.constData() + ovector[0],
                                   static_cast<qsizetype>(ovector[1] - ovector[0]));
        if (firstOnly)
            break;
        start = ovector[1];
    }
    return found;
}

QString RegexPattern::ruleLabel() const {
    return ruleName_.isEmpty() ? QString() : QStringLiteral(" de la règle %1").arg(ruleName_);
}

QString RegEx_PremierResultat(const QString& subject, const QString& pattern) {
    return RegexPattern(pattern).firstMatch(subject);
}

QStringList RegEx_TousResultats(const QString& subject, const QString& pattern) {
    return RegexPattern(pattern).allMatches(subject);
}

} // namespace tavelorn
