// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of start-up for the start-up benchmark: the plainest Qt Widgets
// program that shows the same first window as the tutor, a message box with
// the start-up notice's title and text and an OK button.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("CHÚ Ý!"),
                    QStringLiteral(" Bài Huong-Dan này dùng phông UNICODE và kiêu-gõ là VNI"), QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? 0 : 1;
}
