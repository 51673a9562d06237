#pragma once

#include <QString>

namespace tavelorn {

class Dialogs;
class MailCommands;

/// A message file dropped on the window: the sender of its first "From:" line that gives an
/// address is offered as a recipient.
class MessageDrop {
public:
    MessageDrop(MailCommands& mail, Dialogs& dialogs);

    /// A mail's headers are at its top: what lies beyond is never read, so a film or a disk
    /// image dropped by mistake neither freezes the window nor fills the memory.
    static constexpr qint64 readLimit = 4 * 1024 * 1024;

    /// Reads the dropped file (its first `readLimit` bytes); a folder or a file that cannot
    /// be read is reported by name.
    void receiveFile(const QString& path);
    /// A drop that holds no file.
    void receiveOther();
    /// Offers the senders of a message's text, first to last, until one is accepted.
    void offerSender(const QString& message);

private:
    MailCommands& mail_;
    Dialogs& dialogs_;
};

} // namespace tavelorn
