#pragma once

#include "platform/qt/userlocale.h"

#include <QTranslator>
#include <memory>

namespace tavelorn {

/// Qt's own texts (standard buttons; the font, colour, print, page set-up and file dialogs) in
/// the user's language, from the system's Qt translations, for as long as this object lives.
/// In French, the texts of the print dialogs that Qt's catalogue lacks (the printer's
/// properties, its "Advanced" tab, the conflicts between options) come from our own.
class QtTranslations {
public:
    /// Installs the translation for `locale` into the running application; Qt's texts stay in
    /// English when the system has none for that language.
    explicit QtTranslations(const QLocale& locale = userLocale());
    ~QtTranslations();

private:
    QTranslator translator_;
    std::unique_ptr<QTranslator> missingFromQt_;
};

} // namespace tavelorn
