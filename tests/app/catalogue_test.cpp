/*
 * Checks the catalogue tables that tie each option, list, style, pattern rule and page control to
 * its stored name. Each table's row must sit at its identifier's index and the table must end at
 * its last enumerator. Every stored name must appear once across all tables, and a pattern rule's
 * switch, pattern and style names must follow one scheme. Captions must exist where items do, and
 * a fresh Workspace must find each entry's component holding the table's default.
 */
#include "app/catalogue.h"
#include "app/workspace.h"
#include "qtprinters.h"

#include <QSet>
#include <gtest/gtest.h>
#include <set>

namespace tavelorn {
namespace {

/// Each row of a table under its own identifier, in the identifiers' order.
template <typename Entry> void expectOneRowPerIdentifier(std::span<const Entry> table) {
    // Row i must carry identifier i, so a table can be indexed by casting an identifier to size_t;
    // the row's name in the failure message shows which row slipped.
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(table[i].id), i) << table[i].name;
}

TEST(Catalogue, EachIdentifierHasItsOwnRow) {
    expectOneRowPerIdentifier(viewOptions());
    expectOneRowPerIdentifier(processingOptions());
    expectOneRowPerIdentifier(lineLists());
    expectOneRowPerIdentifier(pairLists());
    expectOneRowPerIdentifier(styles());
    expectOneRowPerIdentifier(pageControls());
    // The last enumerator plus one must equal the row count, so adding a row without its
    // enumerator, or an enumerator without its row, fails here even when the rows above are in
    // order.
    EXPECT_EQ(static_cast<int>(ViewOption::RegexPages) + 1, int(viewOptions().size()));
    EXPECT_EQ(static_cast<int>(ProcessingOption::PathoBullet) + 1, int(processingOptions().size()));
    EXPECT_EQ(static_cast<int>(LineListId::DeletedLinesWithin) + 1, int(lineLists().size()));
    EXPECT_EQ(static_cast<int>(PairListId::PatternNotes) + 1, int(pairLists().size()));
    EXPECT_EQ(static_cast<int>(StyleId::RegexPlace) + 1, int(styles().size()));
    EXPECT_EQ(static_cast<int>(PageControlId::RegexRules) + 1, int(pageControls().size()));

    // A set drops duplicate identifiers, so if two rows share a rule the set comes out smaller
    // than the list of rule names.
    std::set<RegexRule> rules;
    for (const RegexRuleEntry& rule : regexRules())
        rules.insert(rule.id);
    EXPECT_EQ(int(rules.size()), int(regexRuleNames().size())) << "every pattern rule, once";
}

TEST(Catalogue, EveryStoredNameIsWrittenOnce) {
    QStringList names;
    for (const ViewOptionEntry& option : viewOptions())
        names << option.name;
    for (const ProcessingOptionEntry& option : processingOptions())
        names << option.name;
    for (const LineListEntry& list : lineLists())
        names << list.name;
    for (const PairListEntry& list : pairLists())
        names << list.name;
    for (const StyleEntry& style : styles())
        names << style.name;
    for (const RegexRuleEntry& rule : regexRules())
        names << rule.switchName << rule.patternName;
    for (const PageControlEntry& pageControl : pageControls())
        names << pageControl.name;
    // The QSet is smaller than the list exactly when some name occurs twice, whether within one
    // table or across two.
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
}

// A pattern rule's switch, pattern and style are stored under its name; a slip in one of them
// would leave the rule without its part.
TEST(Catalogue, APatternRulesPartsBearItsName) {
    for (const RegexRuleEntry& rule : regexRules()) {
        const QString name = regexRuleName(rule.id);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(QString::fromLatin1(rule.switchName), "chk_REGEX_" + name);
        EXPECT_EQ(QString::fromLatin1(rule.patternName), "Edit_REGEX_" + name);
        EXPECT_EQ(storedName(rule.style), "STYLE_REGEX_" + name);
    }
}

TEST(Catalogue, EveryOptionWithAnItemHasACaption) {
    for (const ViewOptionEntry& option : viewOptions())
        EXPECT_FALSE(QString::fromUtf16(option.caption).isEmpty()) << option.name;
    for (const ProcessingOptionEntry& option : processingOptions())
        EXPECT_EQ(QString::fromUtf16(option.caption).isEmpty(), option.item == OptionItem::None)
            << option.name;
}

TEST(Catalogue, EveryIdentifierFindsItsComponentInTheWorkspace) {
    // A default-constructed Workspace, so each component must hold the default the catalogue lists
    // for it.
    Workspace ws;
    for (const ViewOptionEntry& option : viewOptions())
        EXPECT_EQ(ws.isChecked(option.id), option.checked) << option.name;
    for (const ProcessingOptionEntry& option : processingOptions()) {
        EXPECT_EQ(ws.isChecked(option.id), option.checked) << option.name;
        // The switch is found by the option's stored name and dereferenced directly, so the name
        // must be one the Workspace already holds.
        EXPECT_EQ(ws.switches.find(QLatin1String(option.name))->kind, option.kind()) << option.name;
    }
    for (const RegexRuleEntry& rule : regexRules()) {
        const RegexRuleSettings settings = ws.regexRule(rule.id);
        EXPECT_TRUE(settings.enabled) << rule.switchName;
        EXPECT_EQ(settings.pattern, QString::fromUtf16(rule.pattern)) << rule.patternName;
        EXPECT_EQ(settings.style, ws.style(rule.style)) << rule.patternName;
    }
    // The typed accessor and the name-keyed map must reach the same object: what is written
    // through list(...) is read back through its stored name.
    ws.list(LineListId::Titles).lines << "BIOCHIMIE";
    EXPECT_EQ(ws.lineLists["MEMO_TITRES"].lines, QStringList{"BIOCHIMIE"});
    ws.list(PairListId::Joins).rows.emplace_back("Hémo", "globine");
    // The joins list already holds "Endo=col" by default, so the row added here comes second.
    EXPECT_EQ(ws.pairLists["LISTE_LIAISONS"].lines(), (QStringList{"Endo=col", "Hémo=globine"}));
    ws.style(StyleId::Highlight).background = 255;
    EXPECT_EQ(ws.styles["STYLE_STABYLO"].background, 255);
}

} // namespace
} // namespace tavelorn
