#pragma once

class QMainWindow;
class QMenu;

namespace tavelorn {

class CommandActions;

/// The context menus of the window's controls.
struct ContextMenus {
    QMenu* pop_head;
    QMenu* pop_body;
    QMenu* Popup_TEXTE;
    QMenu* Pop_printers;
    QMenu* Popup_EMAIL;
    QMenu* Popup_MEMO;
    QMenu* Popup_VALUELIST;
};

/// Creates every command of the window with its caption, keys and hint.
void addWindowActions(CommandActions& actions);

/// The main menu, in its order: "Fichier", "Editer", "Afficher", "Outils", "?".
void buildMainMenu(QMainWindow& window, const CommandActions& actions);

/// The context menus, owned by `window`.
ContextMenus buildContextMenus(QMainWindow& window, const CommandActions& actions);

/// The merge fields that the header's menu inserts, in its order ("" for a separator).
inline constexpr const char* headerFieldCaptions[] = {
    "NOM",  "PRENOM",    "DDN",    "ADRESSE", "CODE", "VILLE", "TEL1",
    "TEL2", "SUIVI_PAR", "CORRES", "",        "DATE", "HEURE"};

} // namespace tavelorn
