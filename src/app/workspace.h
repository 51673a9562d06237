#pragma once

#include "capturehistory.h"
#include "catalogue.h"
#include "config/checkstates.h"
#include "config/lists.h"
#include "config/registry.h"
#include "pipeline/changerecord.h"
#include "pipeline/fieldlist.h"
#include "pipeline/fontlist.h"
#include "pipeline/richdocument.h"
#include "pipeline/stylerecord.h"
#include "receivedresult.h"

#include <QRect>

namespace tavelorn {

/// A pattern rule's edit: its pattern and the look it is shown in.
struct PatternField {
    QString text;
    StyleFont font;
    ColorValue background = colors::window;

    bool operator==(const PatternField&) const = default;
};

/// A font-size slider of the editors (8 to 18 points).
struct FontSizeSlider {
    static constexpr int minimum = 8;
    static constexpr int maximum = 18;
    int value = 10;
};

/// The printers the configuration knows by name.
struct PrinterSettings {
    QStringList names;          ///< the system's printers, in its order
    int selected = -1;          ///< the current printer in `names`
    QString defaultPrinterName; ///< the current printer at the last load
    QString pdfPrinterName;     ///< empty: none designated
    QString apicryptPrinterName = QStringLiteral("APICRYPT");
    int pdfPrinterIndex = 0;
    int apicryptPrinterIndex = 0;

    /// The printer selected in the list, or empty when none is.
    QString selectedName() const { return names.value(selected); }
};

/// Everything the program holds while it runs: the three documents, the field list, the
/// title, every rule list, option, pattern and style, and the layout that is stored. The
/// window shows it and commands change it; components are kept in registries by the names
/// the configuration files use.
class Workspace {
public:
    Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    Switch& option(ViewOption option) { return component(switches, storedName(option)); }
    Switch& option(ProcessingOption option) { return component(switches, storedName(option)); }
    bool isChecked(ViewOption option) const {
        return component(switches, storedName(option)).checked;
    }
    bool isChecked(ProcessingOption option) const {
        return component(switches, storedName(option)).checked;
    }
    LineList& list(LineListId list) { return component(lineLists, storedName(list)); }
    const LineList& list(LineListId list) const { return component(lineLists, storedName(list)); }
    PairList& list(PairListId list) { return component(pairLists, storedName(list)); }
    const PairList& list(PairListId list) const { return component(pairLists, storedName(list)); }
    StyleRecord& style(StyleId style) { return component(styles, storedName(style)); }
    const StyleRecord& style(StyleId style) const { return component(styles, storedName(style)); }
    /// A pattern rule's switch, pattern and look, as the composition reads them.
    RegexRuleSettings regexRule(RegexRule rule) const;

    RichDocument RTF_HEAD;
    RichDocument RTF_BODY;
    RichDocument RTF;
    /// The result as it arrived, before the rules changed `RTF_BODY`.
    ReceivedResult received;
    /// What the last composition changed, and by which rule.
    ChangeRecord changes;
    /// The rules captured from the preview during this run, for taking them back.
    CaptureHistory captures;

    /// `ValueListEditor1`: the particulars passed on the command line.
    FieldList fields;
    /// `Edit_CMD`: the command line as it came.
    QString commandLineText = QStringLiteral("Ligne de commande vide !");

    /// `Combo_TITRE`: the title and the known titles.
    QString title;
    LineList titleEntries;

    Registry<LineList> lineLists;    ///< `MEMO_…`
    Registry<PairList> pairLists;    ///< `LISTE_…`
    Switches switches;               ///< `chk_…`
    Registry<PatternField> patterns; ///< `Edit_REGEX_…`
    Registry<StyleRecord> styles;    ///< `STYLE_…`
    Registry<int> pages;             ///< the page shown by each page control

    double margin = 20;          ///< `MARGE`, millimetres, 0 to 100
    FontSizeSlider headFontSize; ///< `JvTracker1`
    FontSizeSlider bodyFontSize; ///< `JvTracker2`
    FontList fontNames;          ///< `Polices`
    QString bodyFontSizeText;    ///< `Combo_FontSize`
    int headPanelHeight = 241;   ///< `PANEL_HEAD`

    QRect windowGeometry{100, 50, 922, 740}; ///< `Form1`
    QSize workArea{1920, 1040};              ///< the screen's work area, set by the window

    PrinterSettings printers;
    LineList recipients;        ///< `ListBox_EMAIL`
    int selectedRecipient = -1; ///< the entry selected in `ListBox_EMAIL`, or -1

private:
    // Every catalogue entry is in its registry from the start: an identifier always finds it.
    template <typename T> static T& component(Registry<T>& registry, const QString& name) {
        T* found = registry.find(name);
        Q_ASSERT(found);
        return *found;
    }
    template <typename T>
    static const T& component(const Registry<T>& registry, const QString& name) {
        return component(const_cast<Registry<T>&>(registry), name);
    }
};

} // namespace tavelorn
