/*
 * Turns a caught exception into the message shown to the user, logging each one that is not a
 * UserError.
 */
#include "usererror.h"

#include <QtGlobal>
#include <new>

namespace tavelorn {

QString messageOf(const std::exception& error) {
    if (const auto* userError = dynamic_cast<const UserError*>(&error))
        return userError->message();
    qCritical("%s", error.what());
    // Matched by dynamic type, so subclasses of std::bad_alloc count too.
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return QStringLiteral("L'opération a échoué : mémoire insuffisante.");
    return QStringLiteral("L'opération a échoué : erreur interne du programme.");
}

} // namespace tavelorn
