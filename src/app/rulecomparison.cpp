/*
 * Tries two configuration folders on the same past results. Both folders are checked first. Then
 * each file is read once and composed into two fresh workspaces under one stopped clock. Their
 * line texts are diffed, and when those match, their RTF bytes are compared. A file that cannot be
 * read or composed is reported on err and skipped while the others go on. Last come a count of the
 * changed files and an exit status.
 */
#include "rulecomparison.h"

#include "app/stoppedclock.h"
#include "app/workspace.h"
#include "pipeline/linediff.h"
#include "pipeline/usererror.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace tavelorn {

namespace {

QStringList linesOf(const RichDocument& document) {
    return document.RawText().split(QChar::ParagraphSeparator);
}

/// "0 résultat sur 3 change", "2 résultats sur 3 changent": in French one and zero are
/// singular.
QString summary(int changed, int compared) {
    return changed > 1 ? QStringLiteral("%1 résultats sur %2 changent").arg(changed).arg(compared)
                       : QStringLiteral("%1 résultat sur %2 change").arg(changed).arg(compared);
}

} // namespace

RuleComparison::RuleComparison(QString oldFolder, QString newFolder,
                               HeadlessComposition composition)
    : oldFolder_(std::move(oldFolder))
    , newFolder_(std::move(newFolder))
    , composition_(std::move(composition)) {}

RuleComparison::Status RuleComparison::compare(const QStringList& files, const Clock& clock,
                                               QTextStream& out, QTextStream& err) const {
    bool trouble = false;
    // Both folders are checked before returning, so that each unreadable one is reported, not only
    // the first.
    for (const QString& folder : {oldFolder_, newFolder_}) {
        if (const std::optional<QString> why = unreadableFolder(folder)) {
            err << QStringLiteral("Impossible de lire le dossier de configuration « %1 » : %2")
                       .arg(folder, *why)
                << Qt::endl;
            trouble = true;
        }
    }
    if (trouble)
        return Trouble; // without both configurations there is nothing to compare

    int compared = 0;
    int changed = 0;
    for (const QString& file : files) {
        // Fresh workspaces for each file, so nothing from the last composition carries over.
        Workspace before;
        Workspace after;
        try {
            // Read once, so that both compositions get the same bytes, even from standard input,
            // which cannot be read twice.
            const QByteArray result = readResult(file);
            // One frozen moment for both, so date and time fields cannot make the two documents
            // differ.
            const StoppedClock now(clock);
            composeWith(oldFolder_, before, file, result, now);
            composeWith(newFolder_, after, file, result, now);
        } catch (const UserError& error) {
            err << error.message() << Qt::endl;
            trouble = true;
            continue;
        }
        ++compared;
        const QString diff =
            unifiedDiff(linesOf(before.RTF), linesOf(after.RTF), oldFolder_, newFolder_);
        // The RTF is what leaves the program (copy, save, mail) and our writer is
        // deterministic: equal text with other bytes is formatting, found in one linear pass.
        const bool restyled = diff.isEmpty() && before.RTF.Rtf() != after.RTF.Rtf();
        if (!diff.isEmpty())
            out << QStringLiteral("%1 : texte différent\n").arg(file) << diff;
        else if (restyled)
            out << QStringLiteral("%1 : mise en forme différente\n").arg(file);
        // A file counts once, whether its text or only its formatting differs.
        changed += !diff.isEmpty() || restyled;
        out.flush(); // a long run shows each result as it is compared
    }
    out << summary(changed, compared) << Qt::endl;
    // Trouble outranks Different, even when some files differed.
    if (trouble)
        return Trouble;
    return changed > 0 ? Different : Same;
}

std::optional<QString> RuleComparison::unreadableFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("il n'existe pas");
    if (!info.isDir())
        return QStringLiteral("ce n'est pas un dossier");
    if (!QDir(folder).isReadable())
        return QStringLiteral("accès refusé");
    return std::nullopt;
}

void RuleComparison::composeWith(const QString& folder, Workspace& workspace, const QString& file,
                                 const QByteArray& result, const Clock& clock) const {
    // Works on a copy, so that the stored composition keeps its own folder and the method stays
    // const.
    HeadlessComposition composition = composition_;
    composition.configurationFolder = folder;
    try {
        composition.compose(workspace, result, clock);
    } catch (const std::exception& error) {
        throw UserError(QStringLiteral("« %1 » avec la configuration « %2 » : %3")
                            .arg(file, folder, messageOf(error)));
    }
}

} // namespace tavelorn
