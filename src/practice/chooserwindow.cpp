// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/chooserwindow.h"

#include "core/learnerfolder.h"
#include "practice/practicemodule.h"
#include "practice/practicetexts.h"
#include "practice/practicewindow.h"
#include "ui/designwidgets.h"
#include "ui/dialogs.h"
#include "ui/escapekey.h"
#include "ui/learnercaption.h"
#include "ui/paths.h"
#include "ui/settings.h"
#include "ui/shell.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeView>
#include <QUrl>

namespace kt::practice {

using namespace kt::ui;

namespace {

// Names of the exercise subfolders that chooseFont looks for inside the open folder: this one for
// VNI, the next for Unicode.
const QString kVniFolder = QStringLiteral("Baitap VNI");
const QString kUniFolder = QStringLiteral("Baitap UNI");

// A caption that wraps, set from the top left.
QLabel* wrappedLabel(QWidget* parent, const QString& name, const QRect& place)
{
    // Used for the picture labels too, so the pixmaps drawn later take the size that named() gives
    // here.
    auto* l = named(new QLabel(parent), name, place);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The keyboard driver's settings window as the learner should set it.
QPixmap driverSettings(const QSize& size, const QString& charset)
{
    QPixmap pix(size);
    pix.fill(QColor(236, 236, 236));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, size.width(), 14), QColor(40, 80, 170));
    p.setPen(Qt::white);
    p.setFont(designFont(QStringLiteral("Arial"), 7, true));
    p.drawText(QRect(6, 0, size.width(), 14), Qt::AlignVCenter, QStringLiteral("Bộ gõ tiếng Việt"));
    p.setPen(Qt::black);
    p.setFont(designFont(QStringLiteral("Arial"), 7.5));
    // For example, 304 pixels wide gives col 101, and each box is 304 - 101 - 70 = 133 pixels
    // wide, leaving room on the right for the button's column.
    const int col = size.width() / 3;
    p.drawText(QRect(8, 18, col, 16), Qt::AlignVCenter, QStringLiteral("Bảng mã:"));
    p.drawText(QRect(8, 38, col, 16), Qt::AlignVCenter, QStringLiteral("Kiểu gõ:"));
    for (int row = 0; row < 2; ++row) {
        const QRect box(col, 18 + row * 20, size.width() - col - 70, 16);
        p.setBrush(Qt::white);
        p.setPen(QColor(120, 120, 120));
        p.drawRect(box);
        p.setPen(Qt::black);
        p.drawText(box.adjusted(4, 0, 0, 0), Qt::AlignVCenter, row == 0 ? charset : QStringLiteral("VNI hay TELEX"));
    }
    const QRect close(size.width() - 60, size.height() - 22, 52, 16);
    p.setBrush(QColor(250, 250, 250));
    p.setPen(QColor(120, 120, 120));
    p.drawRoundedRect(close, 3, 3);
    p.setPen(Qt::black);
    p.drawText(close, Qt::AlignCenter, QStringLiteral("Close"));
    return pix;
}

// A rounded white frame with a red disc on the left, its diameter the height less 10. The title is
// centred in the part to the right of a square as wide as the height.
QPixmap banner(const QSize& size)
{
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(QColor(40, 80, 170), 2));
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 6, 6);
    p.setBrush(QColor(200, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(5, 5, size.height() - 10, size.height() - 10));
    p.setPen(Qt::white);
    p.setFont(designFont(QStringLiteral("Arial"), 9, true));
    p.drawText(QRectF(5, 5, size.height() - 10, size.height() - 10), Qt::AlignCenter, QStringLiteral("V"));
    p.setPen(QColor(40, 80, 170));
    p.setFont(designFont(QStringLiteral("Times New Roman"), 10, true));
    p.drawText(QRect(size.height(), 0, size.width() - size.height(), size.height()), Qt::AlignCenter,
               QStringLiteral("Gõ tiếng Việt"));
    return pix;
}

QPixmap handsPicture(const QSize& size, int variant)
{
    // A row of keys with fingertips resting on them; the variants differ in
    // which keys the fingers rest on.
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The key width is the picture width over 8; the 32 pixel wide hand labels get 4 pixels per
    // key.
    const int keys = 8;
    const double w = size.width() / static_cast<double>(keys);
    for (int i = 0; i < keys; ++i) {
        p.setBrush(QColor(245, 245, 245));
        p.setPen(QColor(150, 150, 150));
        p.drawRoundedRect(QRectF(i * w + 1, size.height() * 0.5, w - 2, size.height() * 0.45), 2, 2);
        // Variant 1 puts fingertips only on the first and last keys; any other variant puts them
        // on all eight.
        const bool touched = variant == 1 ? (i == 0 || i == keys - 1) : true;
        if (touched) {
            p.setBrush(QColor(240, 200, 170));
            p.setPen(QColor(190, 140, 110));
            p.drawEllipse(QRectF(i * w + w * 0.2, size.height() * 0.15, w * 0.6, size.height() * 0.5));
        }
    }
    return pix;
}

} // namespace

// The last three letters of this caption are what setPrefix matches file names against, so the
// captions and the file name prefixes must stay in step.
QString ChooserWindow::openCaption(FontFamily family)
{
    switch (family) {
    case FontFamily::Vni:
        return QStringLiteral("Open Vni");
    case FontFamily::Unicode:
        return QStringLiteral("Open Uni");
    // Also covers FontFamily::None, the state before any font option is clicked.
    default:
        return QStringLiteral("Open");
    }
}

ChooserWindow::ChooserWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("frmOpen"));
    ui::setCaption(this, texts::chooserCaption());
    // The window is a fixed size, so the twip-placed widgets built below never need relaying out.
    setFixedSize(px(8010), px(5715));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFaceColour(this, QColor(242, 243, 253));
    // Mouse tracking lets mouseMoveEvent run without a button held, which is how the hover colours
    // are reset.
    setMouseTracking(true);

    // All widgets must exist before the texts below are set and before fillDrives and openFolder
    // fill them.
    buildWidgets();
    ui::closeOnEscape(this);

    // Without a primary screen the window keeps whatever position the platform gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Opening the window.
    m_explanation->setText(texts::fontSummary());
    m_driveCaption->setText(QStringLiteral("ổ đĩa:"));
    m_fontPrompt->setText(QStringLiteral("Chọn phông chữ muốn tập."));
    m_helpLink->setText(QStringLiteral("Trợ Giúp"));
    // The folder tree stays disabled until chooseFont enables it, so no folder can be browsed
    // before a family is picked.
    m_folderTree->setEnabled(false);

    // The drive list is filled first so that openFolder can find the drive of the start folder in
    // it and select it.
    fillDrives();
    openFolder(startFolder());
}

ChooserWindow::~ChooserWindow() = default;

QString ChooserWindow::chooseStartFolder(const QString& lastFolder, const QString& learnerFolder,
                                         const QString& shippedFolder)
{
    // A last folder is kept only while it exists and still holds at least one .txt file. A folder
    // whose exercises were all removed falls through to the learner's folder.
    if (!lastFolder.isEmpty()) {
        const QDir last(lastFolder);
        if (last.exists() && !last.entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty())
            return last.absolutePath();
    }
    // The shipped folder is the final fallback and is not checked; it is returned as given, made
    // absolute.
    if (exerciseFileCount(learnerFolder) > 0)
        return QDir(learnerFolder).absolutePath();
    return QDir(shippedFolder).absolutePath();
}

QString ChooserWindow::startFolder()
{
    // ensureLearnerExerciseFolder is called on every lookup, even when the last folder wins.
    return chooseStartFolder(settings::readText(settings::LastExerciseFolder), ensureLearnerExerciseFolder(),
                             paths::programFolder());
}

void ChooserWindow::buildWidgets()
{
    // The areas in the order they are stacked, bottom first.
    buildExplanationArea();
    // Widgets made later are stacked above earlier ones, so the font area and buttons sit above
    // the explanation labels they overlap.
    buildFontArea();
    buildBrowserArea();
    buildButtons();
    buildHandPictures();
    // Wiring comes last because it installs event filters on widgets made by the steps above.
    connectReactions();
}

// The steps explained, with the driver's settings and the banner.
void ChooserWindow::buildExplanationArea()
{
    const QFont explanation = designFont(QStringLiteral("Times New Roman"), 11.25);
    m_explanation = wrappedLabel(this, QStringLiteral("lblThuyetminhOpen"), twipRect(240, 240, 4185, 4545));
    m_settingsStep = wrappedLabel(this, QStringLiteral("lblhdOpen"), twipRect(120, 1680, 4575, 855));
    m_openStep = wrappedLabel(this, QStringLiteral("lblhdOpenB"), twipRect(120, 3720, 4455, 855));
    for (QLabel* l : {m_explanation, m_settingsStep, m_openStep})
        l->setFont(explanation);

    // Both settings pictures sit in the same spot; chooseFont shows the one for the chosen family
    // and hides the other.
    m_vniSettingsPicture = wrappedLabel(this, QStringLiteral("SetVni"), twipRect(0, 2400, 4560, 1065));
    m_vniSettingsPicture->setPixmap(driverSettings(m_vniSettingsPicture->size(), QStringLiteral("VNI Windows")));
    m_unicodeSettingsPicture = wrappedLabel(this, QStringLiteral("SetUni"), twipRect(0, 2400, 4800, 1050));
    m_unicodeSettingsPicture->setPixmap(driverSettings(m_unicodeSettingsPicture->size(), QStringLiteral("Unicode")));
    m_banner = wrappedLabel(this, QStringLiteral("Image1"), twipRect(1200, 1080, 2130, 465));
    m_banner->setPixmap(banner(m_banner->size()));
    // The pictures and the banner stay hidden until chooseFont shows them.
    for (QLabel* l : {m_vniSettingsPicture, m_unicodeSettingsPicture, m_banner})
        l->hide();
}

// The help link, the font prompt and the two font options.
void ChooserWindow::buildFontArea()
{
    m_helpLink = wrappedLabel(this, QStringLiteral("lblHelp"), twipRect(3360, 4440, 975, 255));
    m_helpLink->setFont(designFont(QStringLiteral("Arial"), 8.25));
    m_fontPrompt = wrappedLabel(this, QStringLiteral("lblThFont"), twipRect(360, 4800, 3975, 375));
    m_fontOptions[0] = named(new QRadioButton(QStringLiteral("phông VNI..."), this), QStringLiteral("optFont_0"),
                             twipRect(360, 5160, 1575, 375));
    m_fontOptions[1] = named(new QRadioButton(QStringLiteral(" Unicode... "), this), QStringLiteral("optFont_1"),
                             twipRect(2280, 5160, 1695, 375));
    for (int i = 0; i < 2; ++i) {
        m_fontOptions[i]->setFont(designFont(QStringLiteral("Arial"), 9.75));
        m_fontOptions[i]->setMouseTracking(true);
        m_fontOptions[i]->installEventFilter(this);
        // `i` is captured by value, so each button passes its own index; clicked fires only on
        // user clicks, not on setChecked.
        connect(m_fontOptions[i], &QRadioButton::clicked, this, [this, i] { chooseFont(i); });
    }
}

// The drive, the address, the folder tree and the file list.
void ChooserWindow::buildBrowserArea()
{
    m_driveCaption = wrappedLabel(this, QStringLiteral("Label1"), twipRect(5040, 240, 615, 255));
    m_driveList = named(new QComboBox(this), QStringLiteral("DiskDrv"), twipRect(5760, 240, 2055, 315));
    m_addressBox = named(new QLineEdit(this), QStringLiteral("txtAddress"), twipRect(4680, 600, 3135, 285));

    // Folders and files use two separate models: this one lists only folders and drives for the
    // tree, the other only .txt files for the list.
    m_dirModel = new QFileSystemModel(this);
    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_dirModel->setReadOnly(true);
    m_folderTree = named(new QTreeView(this), QStringLiteral("TreeDir"), twipRect(4680, 960, 3135, 1770));
    m_folderTree->setModel(m_dirModel);
    m_folderTree->setHeaderHidden(true);
    // Only the name column stays; the model's other columns are hidden.
    for (int column = 1; column < m_dirModel->columnCount(); ++column)
        m_folderTree->hideColumn(column);
    // A double click opens the folder through connectReactions instead of toggling it open or
    // closed.
    m_folderTree->setExpandsOnDoubleClick(false);

    m_fileModel = new QFileSystemModel(this);
    m_fileModel->setFilter(QDir::Files);
    m_fileModel->setNameFilters({QStringLiteral("*.txt")});
    // Files that do not match *.txt are hidden rather than shown greyed out.
    m_fileModel->setNameFilterDisables(false);
    m_fileModel->setReadOnly(true);
    m_fileList = named(new QListView(this), QStringLiteral("FileFlb"), twipRect(4680, 2880, 3135, 2235));
    m_fileList->setModel(m_fileModel);
    m_fileList->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
}

void ChooserWindow::buildButtons()
{
    m_openWithButton = named(new QPushButton(QStringLiteral("With Notepad"), this), QStringLiteral("cmdOpenwith"),
                             twipRect(4680, 5280, 1455, 255));
    m_openWithButton->setToolTip(QStringLiteral(" Dung Soan Bai-Tap "));
    m_openButton =
        named(new QPushButton(openCaption(m_family), this), QStringLiteral("cmdload"), twipRect(6360, 5280, 1430, 255));
    m_openButton->setToolTip(QStringLiteral("Mo Bai "));
    // Stays disabled until setPrefix accepts a chosen file's name for the current family.
    m_openButton->setEnabled(false);
    for (QPushButton* b : {m_openWithButton, m_openButton})
        setFaceColour(b, QColor(224, 224, 224));

    // The name check's last prefix, as the design kept it.
    m_prefixLabel =
        named(new QLabel(QStringLiteral("Label2"), this), QStringLiteral("lblOpentxt"), QRect(0, 0, 40, 16));
    m_prefixLabel->hide();
}

// Pictures of hands on the keys; only the first is shown.
void ChooserWindow::buildHandPictures()
{
    const char* const names[4] = {"imgTron", "imgUt", "imgNgon", "imgNgoi"};
    for (int i = 0; i < 4; ++i) {
        // All four are stacked in the same small rectangle; the odd ones (imgUt, imgNgoi) get the
        // two-fingertip variant.
        m_handPictures[i] = wrappedLabel(this, QString::fromLatin1(names[i]), QRect(276, 318, 32, 18));
        m_handPictures[i]->setPixmap(handsPicture(m_handPictures[i]->size(), i % 2));
    }
    for (int i = 1; i < 4; ++i)
        m_handPictures[i]->hide();
}

void ChooserWindow::connectReactions()
{
    // The folder list fills in the background: once the folders on the way
    // are read, the open folder is brought into view.
    connect(m_dirModel, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        // QFileSystemModel reads folders in the background, so the open folder's index may not
        // exist when openFolder runs. Each loaded path that is a string prefix of m_folder
        // triggers another try at opening the tree down to it.
        if (!m_folder.startsWith(path))
            return;
        const QModelIndex here = m_dirModel->index(m_folder);
        for (QModelIndex up = here.parent(); up.isValid(); up = up.parent())
            m_folderTree->expand(up);
        m_folderTree->scrollTo(here);
    });
    // `activated` fires only on the learner's choice; code that sets the list's index blocks its
    // signals anyway.
    connect(m_driveList, &QComboBox::activated, this,
            [this](int index) { chooseDrive(m_driveList->itemData(index).toString()); });
    connect(m_folderTree, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { openFolder(m_dirModel->filePath(index)); });
    connect(m_fileList, &QListView::clicked, this,
            [this](const QModelIndex& index) { chooseFile(m_fileModel->fileName(index)); });
    connect(m_fileList, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openFile(m_fileModel->fileName(index)); });
    connect(m_openWithButton, &QPushButton::clicked, this, &ChooserWindow::editExercise);
    connect(m_openButton, &QPushButton::clicked, this, &ChooserWindow::openExercise);
    // The list names the widgets as QWidget pointers so the mixed QLabel and QLineEdit types make
    // one initializer list.
    for (QWidget* w : std::initializer_list<QWidget*>{m_fontPrompt, m_helpLink, m_addressBox})
        w->installEventFilter(this);
}

void ChooserWindow::fillDrives()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // A volume that appears more than once is listed once; volumes that are invalid or not
        // ready are left out.
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    // With no ready volume at all, the list still offers the file system root.
    if (roots.isEmpty())
        roots.append(QDir::rootPath());
    roots.sort();
    // Clearing and refilling would otherwise emit index changes while the list is being built.
    const QSignalBlocker quiet(m_driveList);
    m_driveList->clear();
    for (const QString& root : roots)
        m_driveList->addItem(QDir::toNativeSeparators(root), root);
}

void ChooserWindow::chooseFont(int index)
{
    // Indexes other than 0 and 1 are ignored.
    if (index < 0 || index > 1)
        return;
    // Checking here keeps the radio buttons right when chooseFont is called from code as well as
    // by a click.
    m_fontOptions[index]->setChecked(true);
    m_banner->show();
    // The Open button is disabled again, and its caption changes below, so the name check in
    // setPrefix now compares against the new family's suffix.
    m_openButton->setEnabled(false);
    m_folderTree->setEnabled(true);
    const bool vni = index == 0;
    m_family = vni ? FontFamily::Vni : FontFamily::Unicode;
    m_openButton->setText(openCaption(m_family));
    m_fontPrompt->setText(vni ? QStringLiteral("Bạn chọn phông Vni") : QStringLiteral("Bạn chọn phông Unicode"));
    m_explanation->setText(QStringLiteral(" 1) Click đúp ký hiệu chữ V ở góc phải bên dưới màn hình để mở phần mềm "
                                          "điều khiển bộ gõ.(chữ V là đánh tiểng Việt. - Chữ E là tiểng Anh)."));
    m_settingsStep->setText(
        vni ? QStringLiteral(
            " 2) Xác lập như hình dưới đây:Phông VNI Windows và kiểu gõ là VNI hay TELEX. Click nút Close.")
            : QStringLiteral(
                " 2) Xác lập như hình dưới đây:Phông Unicode và kiểu gõ là VNI hay TELEX. Click nút Close."));
    m_openStep->setText(
        vni ? QStringLiteral(
            "3) Xong, click đúp lên tập tin  Baitap VNI. Kế tiếp click đúp lên 1 bài trong danh sách bên dưới.")
            : QStringLiteral(
                "3) Xong, click đúp lên tập tin  Baitap UNI. Kế tiếp click đúp lên 1 bài trong danh sách bên dưới."));
    m_vniSettingsPicture->setVisible(vni);
    m_unicodeSettingsPicture->setVisible(!vni);

    // The exercise folder of the family is highlighted by its name; the
    // learner opens it with a double click.
    const QString child = QDir(m_folder).filePath(vni ? kVniFolder : kUniFolder);
    // The highlight is set only when the subfolder exists in the open folder and the model has
    // already loaded it; otherwise the tree is left as it is.
    if (QFileInfo(child).isDir()) {
        const QModelIndex entry = m_dirModel->index(child);
        if (entry.isValid()) {
            m_folderTree->setCurrentIndex(entry);
            m_folderTree->scrollTo(entry);
        }
    }
}

QString ChooserWindow::selectedFolder() const
{
    return m_dirModel->filePath(m_folderTree->currentIndex());
}

void ChooserWindow::chooseDrive(const QString& rootPath)
{
    const QStorageInfo volume(rootPath);
    // A volume that is not valid or not ready leaves the current folder, tree and file list
    // unchanged.
    if (!volume.isValid() || !volume.isReady() || !QFileInfo(rootPath).isDir())
        return;
    openFolder(rootPath);
}

void ChooserWindow::openFolder(const QString& folder)
{
    const QFileInfo info(folder);
    // A path that is missing or is not a folder is ignored, and m_folder keeps its old value.
    if (!info.isDir())
        return;
    m_folder = info.absoluteFilePath();

    // The folder list shows the drive holding the folder, opened down to it.
    const QString drive = QStorageInfo(m_folder).rootPath();
    if (drive != m_drive) {
        // When QStorageInfo gives no root for the folder, the file system root is used.
        m_drive = drive.isEmpty() ? QDir::rootPath() : drive;
        // The tree is rerooted only when the folder lies on a different drive, so moving within
        // one drive keeps its expanded branches.
        m_dirModel->setRootPath(m_drive);
        m_folderTree->setRootIndex(m_dirModel->index(m_drive));
        const int at = m_driveList->findData(m_drive);
        if (at >= 0) {
            // Blocking signals keeps this selection from running chooseDrive and reopening the
            // drive's root.
            const QSignalBlocker quiet(m_driveList);
            m_driveList->setCurrentIndex(at);
        }
    }
    const QModelIndex here = m_dirModel->index(m_folder);
    if (here.isValid()) {
        // Every ancestor is expanded so the folder is visible. If the index is not loaded yet, the
        // directoryLoaded handler does this later.
        for (QModelIndex up = here.parent(); up.isValid(); up = up.parent())
            m_folderTree->expand(up);
        m_folderTree->expand(here);
        m_folderTree->setCurrentIndex(here);
        m_folderTree->scrollTo(here);
    }

    // setRootPath starts the file model's background read of the folder and returns its index,
    // which becomes the list's root.
    m_fileList->setRootIndex(m_fileModel->setRootPath(m_folder));
}

void ChooserWindow::chooseFile(const QString& fileName)
{
    // An empty name, such as from an invalid index, leaves the address and the Open button as they
    // were.
    if (fileName.isEmpty())
        return;
    QString address = QDir::toNativeSeparators(m_folder);
    // A separator is added only when the folder lacks one, so a drive root such as "/" does not
    // end up as "//". For example, folder "/home/a/Baitap VNI" and file "Vni01.txt" give
    // "/home/a/Baitap VNI/Vni01.txt" and prefix "Vni".
    if (!address.endsWith(QDir::separator()))
        address += QDir::separator();
    m_addressBox->clear();
    m_addressBox->setText(address + fileName);
    m_addressBox->setFocus();
    setPrefix(fileName.left(3));
}

void ChooserWindow::openFile(const QString& fileName)
{
    Q_UNUSED(fileName);
    // The path comes from the address box, which the first click of the same double click filled
    // through chooseFile.
    openExercise();
}

void ChooserWindow::setPrefix(const QString& prefix)
{
    // A repeated prefix does nothing, so the message is not shown again for a second file with the
    // same first three letters.
    if (prefix == m_prefix)
        return;
    m_prefix = prefix;
    m_prefixLabel->setText(prefix);
    // A file of the family chosen starts as the Open button's caption ends.
    if (prefix != openCaption(m_family).right(3)) {
        dialogs::ask(this, texts::nameCheckMessage(), {}, dialogs::Buttons::Ok, dialogs::Icon::Information);
        m_openButton->setEnabled(false);
    } else {
        m_openButton->setEnabled(true);
    }
}

void ChooserWindow::editExercise()
{
    // Surrounding spaces are dropped; an empty address opens nothing.
    const QString path = m_addressBox->text().trimmed();
    if (path.isEmpty())
        return;
    // The desktop's own opener gets the path as a URL, never a command line.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(path)));
}

void ChooserWindow::openExercise()
{
    // The address box text is used as typed, so the learner can also edit the path by hand before
    // opening.
    const QString path = m_addressBox->text();
    // A chosen font option wins; only with none chosen is the family taken from the file name.
    const FontFamily family = m_family != FontFamily::None ? m_family : familyOfFileName(QFileInfo(path).fileName());

    // A file that cannot be read leaves the sentence list and the practice
    // window as they were.
    const ExerciseFile file = readExerciseFile(QDir::fromNativeSeparators(path), family);
    if (!file.ok()) {
        dialogs::ask(this, file.message, {}, dialogs::Buttons::Ok, dialogs::Icon::Warning);
        return;
    }
    // The folder is saved only after a successful read, so startFolder next time reaches only a
    // folder that held a readable exercise.
    settings::write(settings::LastExerciseFolder, QFileInfo(QDir::fromNativeSeparators(path)).absolutePath());

    PracticeWindow* practice = detail::practice(true);
    practice->setExerciseLines(file.lines, family);
    practice->resetWindow();
    // The clipboard belongs to the learner: it is left alone.
    if (m_family == FontFamily::Vni) {
        practice->setUpForVni(path);
        hide();
    } else if (m_family == FontFamily::Unicode) {
        practice->setUpForUnicode(path);
        hide();
    }

    // The question is shown over the practice window, not over the chooser.
    const dialogs::Answer answer =
        dialogs::ask(practice, texts::methodQuestion(), texts::methodQuestionTitle(), dialogs::Buttons::YesNoCancel);
    // The practice window is looked up again instead of reusing `practice`, and the answer is
    // applied only if one is still there once the question is closed.
    if (PracticeWindow* still = detail::practice(false))
        still->applyMethodAnswer(answer);
}

void ChooserWindow::paintOptions(const QColor& colour)
{
    // Both options always share one colour: red while the mouse is over either, black otherwise.
    for (QRadioButton* option : m_fontOptions)
        setCaptionColour(option, colour);
}

bool ChooserWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        if (watched == m_fontOptions[0] || watched == m_fontOptions[1]) {
            // Hovering either option colours both red; hovering the prompt above them resets them
            // to black.
            paintOptions(QColor(255, 0, 0));
        } else if (watched == m_fontPrompt) {
            paintOptions(Qt::black);
        } else if (watched == m_helpLink) {
            // Without a Shell instance the help link keeps its current cursor, but it still turns
            // red.
            if (Shell* shell = Shell::instance())
                m_helpLink->setCursor(shell->fingerCursor());
            setCaptionColour(m_helpLink, QColor(255, 0, 0));
        } else if (watched == m_addressBox) {
            // The tooltip is refreshed on each hover so it shows the full path, even when the box
            // is too narrow for it.
            m_addressBox->setToolTip(m_addressBox->text());
        }
    } else if (event->type() == QEvent::MouseButtonRelease && watched == m_helpLink) {
        // The release is consumed here, so the label does no other handling of it.
        openHelpFile();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChooserWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Moving over the window's own surface undoes the red hover colours set in eventFilter.
    paintOptions(Qt::black);
    setCaptionColour(m_helpLink, Qt::black);
    QWidget::mouseMoveEvent(event);
}

void ChooserWindow::unload()
{
    // Going through close() makes unload take the same path through closeEvent as the title bar's
    // close button.
    close();
}

void ChooserWindow::closeEvent(QCloseEvent* event)
{
    // The close is never refused: the chooser is forgotten and retired, and the launcher is shown
    // in its place.
    event->accept();
    detail::forgetChooser(this);
    retireWindow(this);
    if (Shell* shell = Shell::instance())
        shell->showLauncher();
}

} // namespace kt::practice

#include "moc_chooserwindow.cpp"
