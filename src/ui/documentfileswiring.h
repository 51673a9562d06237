#pragma once

namespace tavelorn {

class CommandActions;
class CommandRunner;
class DocumentFiles;

/// Saving the documents, and editing them in the word processor.
void wireDocumentFiles(const CommandActions& actions, DocumentFiles& files,
                       const CommandRunner& runner);

} // namespace tavelorn
