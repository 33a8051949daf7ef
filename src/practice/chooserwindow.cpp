// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/chooserwindow.h"

#include "ui/learnercaption.h"
#include "ui/designwidgets.h"
#include "ui/dialogs.h"
#include "ui/escapekey.h"
#include "ui/paths.h"
#include "ui/settings.h"
#include "core/learnerfolder.h"
#include "ui/shell.h"
#include "practice/practicemodule.h"
#include "practice/practicetexts.h"
#include "practice/practicewindow.h"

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

const QString kVniFolder = QStringLiteral("Baitap VNI");
const QString kUniFolder = QStringLiteral("Baitap UNI");
const QString kOpen = QStringLiteral("Open");
const QString kOpenVni = QStringLiteral("Open Vni");
const QString kOpenUni = QStringLiteral("Open Uni");

// A caption that wraps, set from the top left.
QLabel* wrappedLabel(QWidget* parent, const QString& name, const QRect& place)
{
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
    const int col = size.width() / 3;
    p.drawText(QRect(8, 18, col, 16), Qt::AlignVCenter, QStringLiteral("Bảng mã:"));
    p.drawText(QRect(8, 38, col, 16), Qt::AlignVCenter, QStringLiteral("Kiểu gõ:"));
    for (int row = 0; row < 2; ++row) {
        const QRect box(col, 18 + row * 20, size.width() - col - 70, 16);
        p.setBrush(Qt::white);
        p.setPen(QColor(120, 120, 120));
        p.drawRect(box);
        p.setPen(Qt::black);
        p.drawText(box.adjusted(4, 0, 0, 0), Qt::AlignVCenter,
                   row == 0 ? charset : QStringLiteral("VNI hay TELEX"));
    }
    const QRect close(size.width() - 60, size.height() - 22, 52, 16);
    p.setBrush(QColor(250, 250, 250));
    p.setPen(QColor(120, 120, 120));
    p.drawRoundedRect(close, 3, 3);
    p.setPen(Qt::black);
    p.drawText(close, Qt::AlignCenter, QStringLiteral("Close"));
    return pix;
}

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
    const int keys = 8;
    const double w = size.width() / static_cast<double>(keys);
    for (int i = 0; i < keys; ++i) {
        p.setBrush(QColor(245, 245, 245));
        p.setPen(QColor(150, 150, 150));
        p.drawRoundedRect(QRectF(i * w + 1, size.height() * 0.5, w - 2, size.height() * 0.45), 2, 2);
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

ChooserWindow::ChooserWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("frmOpen"));
    ui::setCaption(this, texts::chooserCaption());
    setFixedSize(px(8010), px(5715));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFaceColour(this, QColor(242, 243, 253));
    setMouseTracking(true);

    buildWidgets();
    ui::closeOnEscape(this);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Opening the window.
    m_lblThuyetminhOpen->setText(texts::fontSummary());
    m_Label1->setText(QStringLiteral("ổ đĩa:"));
    m_lblThFont->setText(QStringLiteral("Chọn phông chữ muốn tập."));
    m_lblHelp->setText(QStringLiteral("Trợ Giúp"));
    m_TreeDir->setEnabled(false);

    fillDrives();
    TreeDir_Change(startFolder());
}

ChooserWindow::~ChooserWindow() = default;

QString ChooserWindow::chooseStartFolder(const QString& lastFolder, const QString& learnerFolder,
                                         const QString& shippedFolder)
{
    if (!lastFolder.isEmpty()) {
        const QDir last(lastFolder);
        if (last.exists() && !last.entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty())
            return last.absolutePath();
    }
    if (exerciseFileCount(learnerFolder) > 0)
        return QDir(learnerFolder).absolutePath();
    return QDir(shippedFolder).absolutePath();
}

QString ChooserWindow::startFolder()
{
    return chooseStartFolder(settings::readText(settings::LastExerciseFolder), ensureLearnerExerciseFolder(),
                             paths::programFolder());
}

void ChooserWindow::buildWidgets()
{
    const QFont explanation = designFont(QStringLiteral("Times New Roman"), 11.25);
    m_lblThuyetminhOpen = wrappedLabel(this, QStringLiteral("lblThuyetminhOpen"), twipRect(240, 240, 4185, 4545));
    m_lblhdOpen = wrappedLabel(this, QStringLiteral("lblhdOpen"), twipRect(120, 1680, 4575, 855));
    m_lblhdOpenB = wrappedLabel(this, QStringLiteral("lblhdOpenB"), twipRect(120, 3720, 4455, 855));
    for (QLabel* l : {m_lblThuyetminhOpen, m_lblhdOpen, m_lblhdOpenB})
        l->setFont(explanation);

    m_SetVni = wrappedLabel(this, QStringLiteral("SetVni"), twipRect(0, 2400, 4560, 1065));
    m_SetVni->setPixmap(driverSettings(m_SetVni->size(), QStringLiteral("VNI Windows")));
    m_SetUni = wrappedLabel(this, QStringLiteral("SetUni"), twipRect(0, 2400, 4800, 1050));
    m_SetUni->setPixmap(driverSettings(m_SetUni->size(), QStringLiteral("Unicode")));
    m_Image1 = wrappedLabel(this, QStringLiteral("Image1"), twipRect(1200, 1080, 2130, 465));
    m_Image1->setPixmap(banner(m_Image1->size()));
    for (QLabel* l : {m_SetVni, m_SetUni, m_Image1})
        l->hide();

    m_lblHelp = wrappedLabel(this, QStringLiteral("lblHelp"), twipRect(3360, 4440, 975, 255));
    m_lblHelp->setFont(designFont(QStringLiteral("Arial"), 8.25));
    m_lblThFont = wrappedLabel(this, QStringLiteral("lblThFont"), twipRect(360, 4800, 3975, 375));
    m_optFont[0] = named(new QRadioButton(QStringLiteral("phông VNI..."), this), QStringLiteral("optFont_0"),
                         twipRect(360, 5160, 1575, 375));
    m_optFont[1] = named(new QRadioButton(QStringLiteral(" Unicode... "), this), QStringLiteral("optFont_1"),
                         twipRect(2280, 5160, 1695, 375));
    for (int i = 0; i < 2; ++i) {
        m_optFont[i]->setFont(designFont(QStringLiteral("Arial"), 9.75));
        m_optFont[i]->setMouseTracking(true);
        m_optFont[i]->installEventFilter(this);
        connect(m_optFont[i], &QRadioButton::clicked, this, [this, i] { optFont_Click(i); });
    }

    m_Label1 = wrappedLabel(this, QStringLiteral("Label1"), twipRect(5040, 240, 615, 255));
    m_DiskDrv = named(new QComboBox(this), QStringLiteral("DiskDrv"), twipRect(5760, 240, 2055, 315));
    m_txtAddress = named(new QLineEdit(this), QStringLiteral("txtAddress"), twipRect(4680, 600, 3135, 285));

    m_dirModel = new QFileSystemModel(this);
    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_dirModel->setReadOnly(true);
    m_TreeDir = named(new QTreeView(this), QStringLiteral("TreeDir"), twipRect(4680, 960, 3135, 1770));
    m_TreeDir->setModel(m_dirModel);
    m_TreeDir->setHeaderHidden(true);
    for (int column = 1; column < m_dirModel->columnCount(); ++column)
        m_TreeDir->hideColumn(column);
    m_TreeDir->setExpandsOnDoubleClick(false);

    m_fileModel = new QFileSystemModel(this);
    m_fileModel->setFilter(QDir::Files);
    m_fileModel->setNameFilters({QStringLiteral("*.txt")});
    m_fileModel->setNameFilterDisables(false);
    m_fileModel->setReadOnly(true);
    m_FileFlb = named(new QListView(this), QStringLiteral("FileFlb"), twipRect(4680, 2880, 3135, 2235));
    m_FileFlb->setModel(m_fileModel);
    m_FileFlb->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));

    m_cmdOpenwith = named(new QPushButton(QStringLiteral("With Notepad"), this), QStringLiteral("cmdOpenwith"),
                          twipRect(4680, 5280, 1455, 255));
    m_cmdOpenwith->setToolTip(QStringLiteral(" Dung Soan Bai-Tap "));
    m_cmdload = named(new QPushButton(kOpen, this), QStringLiteral("cmdload"), twipRect(6360, 5280, 1430, 255));
    m_cmdload->setToolTip(QStringLiteral("Mo Bai "));
    m_cmdload->setEnabled(false);
    for (QPushButton* b : {m_cmdOpenwith, m_cmdload})
        setFaceColour(b, QColor(224, 224, 224));

    m_lblOpentxt = named(new QLabel(QStringLiteral("Label2"), this), QStringLiteral("lblOpentxt"), QRect(0, 0, 40, 16));
    m_lblOpentxt->hide();

    m_imgTron = wrappedLabel(this, QStringLiteral("imgTron"), QRect(276, 318, 32, 18));
    m_imgTron->setPixmap(handsPicture(m_imgTron->size(), 0));
    m_imgUt = wrappedLabel(this, QStringLiteral("imgUt"), QRect(276, 318, 32, 18));
    m_imgUt->setPixmap(handsPicture(m_imgUt->size(), 1));
    m_imgNgon = wrappedLabel(this, QStringLiteral("imgNgon"), QRect(276, 318, 32, 18));
    m_imgNgon->setPixmap(handsPicture(m_imgNgon->size(), 0));
    m_imgNgoi = wrappedLabel(this, QStringLiteral("imgNgoi"), QRect(276, 318, 32, 18));
    m_imgNgoi->setPixmap(handsPicture(m_imgNgoi->size(), 1));
    for (QLabel* l : {m_imgUt, m_imgNgon, m_imgNgoi})
        l->hide();

    // The folder list fills in the background: once the folders on the way
    // are read, the open folder is brought into view.
    connect(m_dirModel, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        if (!m_folder.startsWith(path))
            return;
        const QModelIndex here = m_dirModel->index(m_folder);
        for (QModelIndex up = here.parent(); up.isValid(); up = up.parent())
            m_TreeDir->expand(up);
        m_TreeDir->scrollTo(here);
    });
    connect(m_DiskDrv, &QComboBox::activated, this,
            [this](int index) { DiskDrv_Change(m_DiskDrv->itemData(index).toString()); });
    connect(m_TreeDir, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { TreeDir_Change(m_dirModel->filePath(index)); });
    connect(m_FileFlb, &QListView::clicked, this,
            [this](const QModelIndex& index) { FileFlb_Click(m_fileModel->fileName(index)); });
    connect(m_FileFlb, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { FileFlb_DblClick(m_fileModel->fileName(index)); });
    connect(m_cmdOpenwith, &QPushButton::clicked, this, &ChooserWindow::cmdOpenwith_Click);
    connect(m_cmdload, &QPushButton::clicked, this, &ChooserWindow::OpenExercise);
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblThFont, m_lblHelp, m_txtAddress})
        w->installEventFilter(this);
}

void ChooserWindow::fillDrives()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    if (roots.isEmpty())
        roots.append(QDir::rootPath());
    roots.sort();
    const QSignalBlocker quiet(m_DiskDrv);
    m_DiskDrv->clear();
    for (const QString& root : roots)
        m_DiskDrv->addItem(QDir::toNativeSeparators(root), root);
}

void ChooserWindow::optFont_Click(int index)
{
    if (index < 0 || index > 1)
        return;
    m_optFont[index]->setChecked(true);
    m_Image1->show();
    m_cmdload->setEnabled(false);
    m_TreeDir->setEnabled(true);
    const bool vni = index == 0;
    m_cmdload->setText(vni ? kOpenVni : kOpenUni);
    m_lblThFont->setText(vni ? QStringLiteral("Bạn chọn phông Vni") : QStringLiteral("Bạn chọn phông Unicode"));
    m_lblThuyetminhOpen->setText(QStringLiteral(
        " 1) Click đúp ký hiệu chữ V ở góc phải bên dưới màn hình để mở phần mềm điều khiển bộ gõ.(chữ V là đánh tiểng Việt. - Chữ E là tiểng Anh)."));
    m_lblhdOpen->setText(vni
        ? QStringLiteral(" 2) Xác lập như hình dưới đây:Phông VNI Windows và kiểu gõ là VNI hay TELEX. Click nút Close.")
        : QStringLiteral(" 2) Xác lập như hình dưới đây:Phông Unicode và kiểu gõ là VNI hay TELEX. Click nút Close."));
    m_lblhdOpenB->setText(vni
        ? QStringLiteral("3) Xong, click đúp lên tập tin  Baitap VNI. Kế tiếp click đúp lên 1 bài trong danh sách bên dưới.")
        : QStringLiteral("3) Xong, click đúp lên tập tin  Baitap UNI. Kế tiếp click đúp lên 1 bài trong danh sách bên dưới."));
    m_SetVni->setVisible(vni);
    m_SetUni->setVisible(!vni);

    // The exercise folder of the family is highlighted by its name; the
    // learner opens it with a double click.
    const QString child = QDir(m_folder).filePath(vni ? kVniFolder : kUniFolder);
    if (QFileInfo(child).isDir()) {
        const QModelIndex entry = m_dirModel->index(child);
        if (entry.isValid()) {
            m_TreeDir->setCurrentIndex(entry);
            m_TreeDir->scrollTo(entry);
        }
    }
}

QString ChooserWindow::selectedFolder() const
{
    return m_dirModel->filePath(m_TreeDir->currentIndex());
}

void ChooserWindow::DiskDrv_Change(const QString& rootPath)
{
    const QStorageInfo volume(rootPath);
    if (!volume.isValid() || !volume.isReady() || !QFileInfo(rootPath).isDir())
        return;
    TreeDir_Change(rootPath);
}

void ChooserWindow::TreeDir_Change(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return;
    m_folder = info.absoluteFilePath();

    // The folder list shows the drive holding the folder, opened down to it.
    const QString drive = QStorageInfo(m_folder).rootPath();
    if (drive != m_drive) {
        m_drive = drive.isEmpty() ? QDir::rootPath() : drive;
        m_dirModel->setRootPath(m_drive);
        m_TreeDir->setRootIndex(m_dirModel->index(m_drive));
        const int at = m_DiskDrv->findData(m_drive);
        if (at >= 0) {
            const QSignalBlocker quiet(m_DiskDrv);
            m_DiskDrv->setCurrentIndex(at);
        }
    }
    const QModelIndex here = m_dirModel->index(m_folder);
    if (here.isValid()) {
        for (QModelIndex up = here.parent(); up.isValid(); up = up.parent())
            m_TreeDir->expand(up);
        m_TreeDir->expand(here);
        m_TreeDir->setCurrentIndex(here);
        m_TreeDir->scrollTo(here);
    }

    m_FileFlb->setRootIndex(m_fileModel->setRootPath(m_folder));
}

void ChooserWindow::FileFlb_Click(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    QString address = QDir::toNativeSeparators(m_folder);
    if (!address.endsWith(QDir::separator()))
        address += QDir::separator();
    m_txtAddress->clear();
    m_txtAddress->setText(address + fileName);
    m_txtAddress->setFocus();
    setPrefix(fileName.left(3));
}

void ChooserWindow::FileFlb_DblClick(const QString& fileName)
{
    Q_UNUSED(fileName);
    OpenExercise();
}

void ChooserWindow::setPrefix(const QString& prefix)
{
    if (prefix == m_lblOpentxt->text())
        return;
    m_lblOpentxt->setText(prefix);
    if (prefix != m_cmdload->text().right(3)) {
        dialogs::ask(this, texts::nameCheckMessage(), {}, dialogs::Buttons::Ok, dialogs::Icon::Information);
        m_cmdload->setEnabled(false);
    } else {
        m_cmdload->setEnabled(true);
    }
}

void ChooserWindow::cmdOpenwith_Click()
{
    const QString path = m_txtAddress->text().trimmed();
    if (path.isEmpty())
        return;
    // The desktop's own opener gets the path as a URL, never a command line.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(path)));
}

void ChooserWindow::OpenExercise()
{
    const QString path = m_txtAddress->text();
    const QString caption = m_cmdload->text();
    FontFamily family = FontFamily::None;
    if (caption == kOpenVni)
        family = FontFamily::Vni;
    else if (caption == kOpenUni)
        family = FontFamily::Unicode;
    else
        family = familyOfFileName(QFileInfo(path).fileName());

    // A file that cannot be read leaves the sentence list and the practice
    // window as they were.
    const ExerciseFile file = readExerciseFile(QDir::fromNativeSeparators(path), family);
    if (!file.ok()) {
        dialogs::ask(this, file.message, {}, dialogs::Buttons::Ok, dialogs::Icon::Warning);
        return;
    }
    settings::write(settings::LastExerciseFolder, QFileInfo(QDir::fromNativeSeparators(path)).absolutePath());

    PracticeWindow* practice = detail::practice(true);
    practice->setExerciseLines(file.lines, family);
    practice->ResetPracticeWindow();
    // The clipboard belongs to the learner: it is left alone.
    if (caption == kOpenVni) {
        practice->setUpForVni(path);
        hide();
    } else if (caption == kOpenUni) {
        practice->setUpForUnicode(path);
        hide();
    }

    const dialogs::Answer answer = dialogs::ask(practice, texts::methodQuestion(), texts::methodQuestionTitle(),
                                                dialogs::Buttons::YesNoCancel);
    if (PracticeWindow* still = detail::practice(false))
        still->applyMethodAnswer(answer);
}

void ChooserWindow::paintOptions(const QColor& colour)
{
    for (QRadioButton* option : m_optFont)
        setCaptionColour(option, colour);
}

bool ChooserWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        if (watched == m_optFont[0] || watched == m_optFont[1]) {
            paintOptions(QColor(255, 0, 0));
        } else if (watched == m_lblThFont) {
            paintOptions(Qt::black);
        } else if (watched == m_lblHelp) {
            if (Shell* shell = Shell::instance())
                m_lblHelp->setCursor(shell->fingerCursor());
            setCaptionColour(m_lblHelp, QColor(255, 0, 0));
        } else if (watched == m_txtAddress) {
            m_txtAddress->setToolTip(m_txtAddress->text());
        }
    } else if (event->type() == QEvent::MouseButtonRelease && watched == m_lblHelp) {
        OpenHelpFile();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChooserWindow::mouseMoveEvent(QMouseEvent* event)
{
    paintOptions(Qt::black);
    setCaptionColour(m_lblHelp, Qt::black);
    QWidget::mouseMoveEvent(event);
}

void ChooserWindow::unload()
{
    close();
}

void ChooserWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    detail::forgetChooser(this);
    retireWindow(this);
    if (Shell* shell = Shell::instance())
        shell->showLauncher();
}

} // namespace kt::practice
