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

    // --- Reactions --------------------------------------------------------
    void optFont_Click(int index);
    // A drive chosen in DiskDrv (its root path); a drive that is not ready
    // changes nothing.
    void DiskDrv_Change(const QString& rootPath);
    // The folder list opens a folder (a double click): the file list follows.
    void TreeDir_Change(const QString& folder);
    void FileFlb_Click(const QString& fileName);
    void FileFlb_DblClick(const QString& fileName);
    void cmdOpenwith_Click();
    void OpenExercise();   // the Open button's click

    // --- State, for tests -------------------------------------------------
    QString folder() const { return m_folder; }       // the folder of the file list
    QString selectedFolder() const;                    // the entry highlighted in TreeDir
    QFileSystemModel* fileModel() const { return m_fileModel; }

    // Closes the window: it is unloaded and the launcher shown.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildWidgets();
    void fillDrives();
    void setPrefix(const QString& prefix);   // lblOpentxt and its name check
    void paintOptions(const QColor& colour);

    QString m_folder;
    QString m_drive;

    QLabel* m_lblThuyetminhOpen = nullptr;
    QLabel* m_lblhdOpen = nullptr;
    QLabel* m_SetVni = nullptr;
    QLabel* m_SetUni = nullptr;
    QLabel* m_Image1 = nullptr;
    QLabel* m_lblhdOpenB = nullptr;
    QLabel* m_lblHelp = nullptr;
    QLabel* m_lblThFont = nullptr;
    QRadioButton* m_optFont[2] = {};
    QLabel* m_Label1 = nullptr;
    QComboBox* m_DiskDrv = nullptr;
    QLineEdit* m_txtAddress = nullptr;
    QTreeView* m_TreeDir = nullptr;
    QListView* m_FileFlb = nullptr;
    QPushButton* m_cmdOpenwith = nullptr;
    QPushButton* m_cmdload = nullptr;
    QLabel* m_lblOpentxt = nullptr;
    QLabel* m_imgTron = nullptr;
    QLabel* m_imgUt = nullptr;
    QLabel* m_imgNgon = nullptr;
    QLabel* m_imgNgoi = nullptr;
    QFileSystemModel* m_dirModel = nullptr;
    QFileSystemModel* m_fileModel = nullptr;
};

} // namespace kt::practice
