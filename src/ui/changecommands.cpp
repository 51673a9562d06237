/*
 * Runs the two commands of the changes page, and each asks through Dialogs before acting. One
 * removes the rule behind a change from its list; the other recomposes the document from the
 * received result. Both end with composer_.composeFromReceived(), and a removal first calls
 * listsChanged_ when one was given.
 */
#include "changecommands.h"

#include "app/changereport.h"
#include "app/composer.h"
#include "app/rulerows.h"
#include "platform/dialogs.h"

namespace tavelorn {

QString ChangeCommands::refusal(const BodyChange& change) {
    // A change that maps to a rule row can be removed. Otherwise a pattern-styled change gets the
    // regular-expression message, and any other kind gets the Tools menu one.
    if (ruleRowOf(change))
        return {};
    if (change.kind == ChangeKind::PatternStyled)
        return QStringLiteral("Cette règle est une expression régulière : modifiez-la ou "
                              "désactivez-la sur la page Configuration.");
    return QStringLiteral("Ce changement vient d'une option du menu « Outils » : décochez-la "
                          "pour qu'il ne soit plus fait.");
}

bool ChangeCommands::removeRule(const BodyChange& change) {
    const std::optional<RuleRow> rule = ruleRowOf(change);
    if (!rule)
        return false;
    const QString caption = ruleCaption(change);
    const QString question = QStringLiteral("Retirer la règle %1 ? Le document sera recomposé à "
                                            "partir du résultat reçu.")
                                 .arg(caption);
    if (dialogs_.confirm(Question::YesNo, QString(), question) != Answer::Yes)
        return false;
    // When no row was removed, the user is told and the document is left as it is, without
    // recomposing.
    if (removeRuleRow(workspace_, *rule) == 0) {
        dialogs_.message(MessageKind::Information, QString(),
                         QStringLiteral("La règle %1 n'est plus dans sa liste.").arg(caption));
        return false;
    }
    if (listsChanged_)
        listsChanged_();
    composer_.composeFromReceived();
    return true;
}

bool ChangeCommands::recomposeFromReceived() {
    if (dialogs_.confirm(Question::YesNo, QString(),
                         QStringLiteral("Recomposer le document depuis le résultat reçu ? Les "
                                        "modifications faites à la main dans le contenu seront "
                                        "remplacées.")) != Answer::Yes)
        return false;
    composer_.composeFromReceived();
    return true;
}

} // namespace tavelorn
