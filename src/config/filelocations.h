#pragma once

#include <QString>

namespace tavelorn {

/// Where the program keeps its files: the folder of the program file, unless the environment
/// variable TAVELORN_DIR names another or the program is installed (its folder cannot be
/// written, or its shared files lie beside it), in which case the user's configuration folder
/// serves.
class FileLocations {
public:
    /// The locations of the running program.
    static FileLocations ofThisProgram();
    /// The locations of the program named `programName` in the running program's folder (a
    /// tool beside the program sees the program's files).
    static FileLocations ofProgramBeside(const QString& programName);
    /// The locations for a program file, with the data folder chosen by the rule above.
    static FileLocations forProgramFile(const QString& programFile, const QString& folderOverride,
                                        bool programFolderWritable, const QString& userFolder);

    /// Whether the program's own folder serves as its data folder: it can be written and is not
    /// an installed program's.
    static bool programFolderHoldsData(const QString& programFolder);

    /// The data folder, ending with the path separator.
    const QString& ProgramFolder() const { return folder_; }
    /// The program file's name without folder and extension.
    const QString& ProgramName() const { return name_; }
    /// The program file's name with its extension replaced by ".INI", in the data folder.
    const QString& MainIniFile() const { return mainIniFile_; }
    /// A file of the data folder.
    QString file(const QString& name) const { return folder_ + name; }

private:
    QString folder_;
    QString name_;
    QString mainIniFile_;
};

} // namespace tavelorn
