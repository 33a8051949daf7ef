// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/exercisefile.h"

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace kt::practice {

// The exercise chooser frmOpen: the learner picks the font family, browses to
// an exercise file and opens it into the practice window.
class ChooserWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChooserWindow(QWidget* parent = nullptr);
    ~ChooserWindow() override;

    // The folder the folder list starts at: the folder of the last exercise
    // opened while it still holds exercise files, else the learner's own
    // exercise folder (made on first use) when it holds any, else the shipped
    // exercises in the program's data folder. Never merely the current folder.
    static QString startFolder();
    // The same choice over given folders (empty ones are passed over).
    static QString chooseStartFolder(const QString& lastFolder, const QString& learnerFolder,
                                     const QString& shippedFolder);

    // The Open button's caption for the family chosen (none: "Open").
    static QString openCaption(FontFamily family);

    // --- The learner's actions ----------------------------------------------
    void chooseFont(int index); // 0 VNI, 1 Unicode
    // A drive chosen in the drive list (its root path); a drive that is not
    // ready changes nothing.
    void chooseDrive(const QString& rootPath);
    // The folder list opens a folder (a double click): the file list follows.
    void openFolder(const QString& folder);
    void chooseFile(const QString& fileName);
    void openFile(const QString& fileName); // a double click in the file list
    void editExercise();                    // "With Notepad": the desktop's editor
    void openExercise();                    // the Open button

    // --- State, for tests -------------------------------------------------
    QString folder() const { return m_folder; } // the folder of the file list
    QString selectedFolder() const;             // the entry highlighted in TreeDir
    QFileSystemModel* fileModel() const { return m_fileModel; }

    // Closes the window: it is unloaded and the launcher shown.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildWidgets();
    void buildExplanationArea();
    void buildFontArea();
    void buildBrowserArea();
    void buildButtons();
    void buildHandPictures();
    void connectReactions();
    void fillDrives();
    void setPrefix(const QString& prefix); // lblOpentxt and its name check
    void paintOptions(const QColor& colour);

    QString m_folder;
    QString m_drive;
    FontFamily m_family = FontFamily::None; // the font option chosen
    QString m_prefix;                       // the last file name's first three letters

    QLabel* m_explanation = nullptr;            // lblThuyetminhOpen
    QLabel* m_settingsStep = nullptr;           // lblhdOpen
    QLabel* m_vniSettingsPicture = nullptr;     // SetVni
    QLabel* m_unicodeSettingsPicture = nullptr; // SetUni
    QLabel* m_banner = nullptr;                 // Image1
    QLabel* m_openStep = nullptr;               // lblhdOpenB
    QLabel* m_helpLink = nullptr;               // lblHelp
    QLabel* m_fontPrompt = nullptr;             // lblThFont
    QRadioButton* m_fontOptions[2] = {};        // optFont_0, optFont_1
    QLabel* m_driveCaption = nullptr;           // Label1
    QComboBox* m_driveList = nullptr;           // DiskDrv
    QLineEdit* m_addressBox = nullptr;          // txtAddress
    QTreeView* m_folderTree = nullptr;          // TreeDir
    QListView* m_fileList = nullptr;            // FileFlb
    QPushButton* m_openWithButton = nullptr;    // cmdOpenwith
    QPushButton* m_openButton = nullptr;        // cmdload
    QLabel* m_prefixLabel = nullptr;            // lblOpentxt, never shown
    QLabel* m_handPictures[4] = {};             // imgTron, imgUt, imgNgon, imgNgoi
    QFileSystemModel* m_dirModel = nullptr;
    QFileSystemModel* m_fileModel = nullptr;
};

} // namespace kt::practice
