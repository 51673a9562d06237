// tavelorn-rtf: shows what the program reads from an RTF file.
//   tavelorn-rtf text FILE           the plain text, one line per paragraph (UTF-8)
//   tavelorn-rtf dump FILE           paragraphs and runs with their attributes
//   tavelorn-rtf roundtrip IN OUT    reads IN and writes it again as OUT
#include "app/headlessapplication.h"
#include "app/helpandversion.h"
#include "pipeline/richdocument.h"
#include "pipeline/usererror.h"

#include <QTextBlock>
#include <QTextStream>

using namespace tavelorn;

namespace {

QString colorName(const QColor& color) {
    return color.isValid() ? color.name() : QStringLiteral("auto");
}

QString describe(const ParagraphAttributes& p) {
    static const char* alignments[] = {"left", "right", "center", "justify"};
    static const char* numberings[] = {"none", "bullet", "arabic"};
    static const char* styles[] = {"plain", "period", "parenthesis"};
    QString text = QStringLiteral("align=%1 indent=%2 numbering=%3")
                       .arg(QLatin1String(alignments[int(p.alignment)]))
                       .arg(p.leftIndent)
                       .arg(QLatin1String(numberings[int(p.numbering)]));
    if (p.numbering == Numbering::Arabic)
        text += QStringLiteral(" start=%1 style=%2")
                    .arg(p.numberingStart)
                    .arg(QLatin1String(styles[int(p.numberingStyle)]));
    return text;
}

QString describe(const CharAttributes& c) {
    QString style;
    style += QLatin1String(c.style & FontStyle::Bold ? "B" : "");
    style += QLatin1String(c.style & FontStyle::Italic ? "I" : "");
    style += QLatin1String(c.style & FontStyle::Underline ? "U" : "");
    style += QLatin1String(c.style & FontStyle::StrikeOut ? "S" : "");
    return QStringLiteral("\"%1\" %2pt color=%3 back=%4 style=%5")
        .arg(c.name)
        .arg(c.size)
        .arg(colorName(c.color), colorName(c.backColor),
             style.isEmpty() ? QStringLiteral("-") : style);
}

void printText(RichDocument& document, QTextStream& out) {
    auto lines = document.Lines();
    for (int i = 0; i < lines.Count(); ++i)
        out << lines[i] << '\n';
}

void printDump(const RichDocument& document, QTextStream& out) {
    const QTextDocument& text = document.document();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        out << "paragraph " << block.blockNumber() << ": " << describe(paragraphAttributes(block))
            << '\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            out << "  " << describe(charAttributes(fragment.charFormat(), text)) << " |"
                << fragment.text() << "|\n";
        }
    }
}

const QString usageText =
    QStringLiteral("usage: tavelorn-rtf text FILE | dump FILE | roundtrip IN OUT\n"
                   "       tavelorn-rtf --help | --version\n");

int usage(QTextStream& err) {
    err << usageText;
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    tavelorn::HeadlessApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    const QStringList args = app.arguments().mid(1);
    if (const std::optional<QString> answer =
            helpOrVersion(args, QStringLiteral("tavelorn-rtf"), usageText)) {
        out << *answer;
        return 0;
    }
    if (args.size() < 2)
        return usage(err);
    const QString& command = args[0];
    RichDocument document;
    try {
        document.Lines().LoadFromFile(args[1]);
        if (command == QLatin1String("text") && args.size() == 2)
            printText(document, out);
        else if (command == QLatin1String("dump") && args.size() == 2)
            printDump(document, out);
        else if (command == QLatin1String("roundtrip") && args.size() == 3)
            document.Lines().SaveToFile(args[2]);
        else
            return usage(err);
    } catch (const UserError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}
