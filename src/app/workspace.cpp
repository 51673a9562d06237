/*
 * Builds the workspace's starting state from the catalogue tables. Both editors get the same font
 * and the header gets a default text. Every line list, pair list, switch, pattern, style and page
 * control is added to its registry under its stored name. Because each catalogue entry is
 * registered here, the accessors can look components up by identifier without a missing case.
 * regexRule then reads one rule's switch, pattern and style back together.
 */
#include "workspace.h"

namespace tavelorn {

namespace {

QString text(const char16_t* literal) {
    return QString::fromUtf16(literal);
}

// Keeps the catalogue entry's literals in their order; an empty entry gives an empty list.
QStringList lines(std::initializer_list<const char16_t*> entries) {
    QStringList list;
    for (const char16_t* entry : entries)
        list << text(entry);
    return list;
}

// Registers the option under its catalogue name with its default state and its own kind.
void addSwitch(Switches& switches, const ProcessingOptionEntry& option) {
    switches.add(QLatin1String(option.name), {option.checked, option.kind()});
}

} // namespace

// Switches are registered in this order: view options, then non-check-box processing options, then
// each pattern rule's switch.
Workspace::Workspace() {
    // Both editors start in 8-point Tahoma, with the other font attributes left empty.
    const CharAttributes editorFont{QStringLiteral("Tahoma"), 8, {}, {}, {}};
    RTF_HEAD.SetFont(editorFont);
    RTF_BODY.SetFont(editorFont);
    // The header until the practice saves its own.
    RTF_HEAD.Lines().Assign({
        QStringLiteral("Imprimé par le Dr <MED_NOM> <MED_PRENOM> \tLe "),
        QStringLiteral("<DATE> à "),
        QStringLiteral("<HEURE>"),
        QStringLiteral("<MED_ADRESSE> <MED_CODE> <MED_VILLE>"),
        QStringLiteral("----"),
        QStringLiteral("<CIVILITE> <NOM> <PRENOM>"),
        QStringLiteral("né(e) le <DDN> (<AGE>)"),
        QStringLiteral("Demeurant : <ADRESSE> <CP> <VILLE>"),
        QStringLiteral("Tél. <TEL1>"),
        QStringLiteral("<SECU>"),
    });

    for (const LineListEntry& list : tavelorn::lineLists())
        lineLists.add(QLatin1String(list.name), {lines(list.lines)});
    for (const PairListEntry& list : tavelorn::pairLists())
        pairLists.add(QLatin1String(list.name), PairList::fromLines(lines(list.lines)));
    for (const ViewOptionEntry& option : viewOptions())
        switches.add(QLatin1String(option.name), {option.checked, SwitchKind::MenuItem});
    for (const ProcessingOptionEntry& option : processingOptions()) {
        // Processing options shown as check boxes are not added in this loop.
        if (option.item != OptionItem::CheckBox)
            addSwitch(switches, option);
    }
    for (const RegexRuleEntry& rule : regexRules()) {
        // The pathological rule's bullet is stored just before the rule's own switch.
        if (rule.id == RegexRule::Pathological)
            addSwitch(switches, entryOf(ProcessingOption::PathoBullet));
        // Every pattern rule's switch starts on and is a check box, so its state is always stored.
        switches.add(QLatin1String(rule.switchName), {true, SwitchKind::CheckBox});
        // A pattern starts with an empty font and the window colour as its background.
        patterns.add(QLatin1String(rule.patternName), {text(rule.pattern), {}, colors::window});
    }
    for (const StyleEntry& style : tavelorn::styles()) {
        // Only the font's colour comes from the catalogue; its other attributes keep their
        // defaults.
        StyleRecord record;
        record.caption = text(style.caption);
        record.font.color = style.fontColor;
        record.background = style.background;
        record.editableByClick = style.editableByClick;
        styles.add(QLatin1String(style.name), record);
    }
    // Every page control starts on page 0.
    for (const PageControlEntry& pageControl : pageControls())
        pages.add(QLatin1String(pageControl.name), 0);
    // The list holds one address until the practice keeps its own.
    recipients.lines << QStringLiteral("secretariat@cabinet.example");
}

// Looks up the rule's catalogue entry, then reads the switch state and pattern text under the
// entry's stored names. It takes the style record for the entry's style; the pattern's own font
// and background are not used.
RegexRuleSettings Workspace::regexRule(RegexRule rule) const {
    const RegexRuleEntry& entry = entryOf(rule);
    return {component(switches, QLatin1String(entry.switchName)).checked,
            component(patterns, QLatin1String(entry.patternName)).text, style(entry.style)};
}

} // namespace tavelorn
