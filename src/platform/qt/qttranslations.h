#pragma once

#include "platform/qt/userlocale.h"

#include <QTranslator>

namespace tavelorn {

/// Qt's own texts (standard buttons; the font, colour, print, page set-up and file dialogs) in
/// the user's language, from the system's Qt translations, for as long as this object lives.
class QtTranslations {
public:
    /// Installs the translation for `locale` into the running application; Qt's texts stay in
    /// English when the system has none for that language.
    explicit QtTranslations(const QLocale& locale = userLocale());

private:
    QTranslator translator_;
};

} // namespace tavelorn
