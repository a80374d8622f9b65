#include "ui/toolkit/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <array>
#include <utility>

#include "core/program_folder.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

QString WithLineFeeds(std::string_view text) {
    return QtText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// "txt" for a first pattern "*.txt", so that a typed name without extension gets one.
QString DefaultSuffix(std::string_view filter) {
    const QStringList fields = QtText(filter).split(u'|');
    const QString pattern = fields.size() > 1 ? fields[1].section(u';', 0, 0) : QString();
    const bool plain = pattern.startsWith(QStringLiteral("*.")) && !pattern.contains(u'?') &&
                       pattern.count(u'*') == 1;
    return plain ? pattern.mid(2) : QString();
}

// Windows style value → Qt buttons, and Qt's answer → the Windows button number.
QMessageBox::StandardButtons ButtonsOf(int style) {
    using B = QMessageBox::StandardButton;
    static const std::array<QMessageBox::StandardButtons, 6> kButtonSets = {
        B::Ok,
        B::Ok | B::Cancel,
        B::Abort | B::Retry | B::Ignore,
        B::Yes | B::No | B::Cancel,
        B::Yes | B::No,
        B::Retry | B::Cancel};
    const auto set = static_cast<std::size_t>(style & 0xF);
    return set < kButtonSets.size() ? kButtonSets[set] : B::Ok;
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0xF0) {
        case 0x10:
            return QMessageBox::Critical;
        case 0x20:
            return QMessageBox::Question;
        case 0x30:
            return QMessageBox::Warning;
        case 0x40:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int ButtonNumber(int pressed) {
    using B = QMessageBox::StandardButton;
    static const std::array<std::pair<B, int>, 7> kNumbers = {{{B::Ok, 0},
                                                               {B::Cancel, 1},
                                                               {B::Abort, 2},
                                                               {B::Retry, 3},
                                                               {B::Ignore, 4},
                                                               {B::Yes, kYesButton},
                                                               {B::No, kNoButton}}};
    for (const auto& [button, number] : kNumbers) {
        if (pressed == button) {
            return number;
        }
    }
    return 1;  // closed without a button: as Cancel
}

}  // namespace

QString QtFileFilter(std::string_view filter) {
    const QStringList fields = QtText(filter).split(u'|');
    QStringList choices;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        QString patterns = fields[i + 1];
        choices << fields[i] + QStringLiteral(" (") + patterns.replace(u';', u' ') + u')';
    }
    return choices.join(QStringLiteral(";;"));
}

std::optional<std::string> QtDialogs::ShowFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setDirectory(QtText(request.initialFolder));
    dialog.setNameFilter(QtFileFilter(request.filter));
    if (request.type == FileDialogType::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(DefaultSuffix(request.filter));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!lastFileName_.isEmpty()) {
        dialog.selectFile(lastFileName_);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    lastFileName_ = QFileInfo(path).fileName();
    return TextFromQt(path);
}

std::string QtDialogs::BrowseForFolder(std::string_view prompt) {
    const QString lines = WithLineFeeds(prompt);
    QFileDialog dialog(QApplication::activeWindow(), lines.section(u'\n', 0, 0));
    // Qt's own dialog, so that the whole prompt can stand below the folder view.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setDirectory(lastFolder_.isEmpty() ? QtText(ProgramFolder()) : lastFolder_);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(new QLabel(lines, &dialog), grid->rowCount(), 0, 1, -1);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    lastFolder_ = dialog.selectedFiles().constFirst();
    return TextFromQt(QDir::toNativeSeparators(lastFolder_));
}

int QtDialogs::ShowMessage(std::string_view text, int style, std::string_view title) {
    QMessageBox box(IconOf(style), QtText(title), WithLineFeeds(text), ButtonsOf(style),
                    QApplication::activeWindow());
    return ButtonNumber(box.exec());
}

}  // namespace kestrune
