#pragma once

#include "app/headlesscomposition.h"

#include <QStringList>

class QTextStream;

namespace tavelorn {

class Clock;

/// Composes past results with two configuration folders and says which documents differ and
/// how, so that a practice tries a rule change on them before copying it to every seat.
class RuleComparison {
public:
    /// The exit statuses, as `diff` gives them.
    enum Status { Same = 0, Different = 1, Trouble = 2 };

    /// `composition` gives the fields and whether the header is left out; its folder is each
    /// of the two in turn. Both compositions of a result see the same moment.
    RuleComparison(QString oldFolder, QString newFolder, HeadlessComposition composition);

    /// Writes to `out`, for each result whose document differs, its name and a unified diff
    /// of the two texts (or one line when only the formatting differs), then how many changed;
    /// to `err`, each folder or result that could not be read or composed, the others being
    /// compared all the same.
    Status compare(const QStringList& files, const Clock& clock, QTextStream& out,
                   QTextStream& err) const;

private:
    /// Why a configuration folder cannot be read, or nothing.
    static std::optional<QString> unreadableFolder(const QString& folder);
    /// The result composed with `folder`'s configuration into `workspace`; throws UserError
    /// naming the result and the folder.
    void composeWith(const QString& folder, Workspace& workspace, const QString& file,
                     const QByteArray& result, const Clock& clock) const;

    QString oldFolder_;
    QString newFolder_;
    HeadlessComposition composition_;
};

} // namespace tavelorn
