/*
 * Turns the toolkit's dialog requests into modal Qt dialogs over the active window and maps their
 * results back to UTF-8 strings and answers. The filter string is split on '|' into caption and
 * pattern pairs, both for Qt's name filter and for the default suffix of a save dialog. QtDialogs
 * keeps the last chosen file name and the last folder between calls, so later dialogs start from
 * them. Message boxes are built from a per-style table of standard buttons, captions and answers,
 * and the pressed button is looked up in that same table.
 */
#include "ui/toolkit/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <utility>
#include <vector>

#include "core/files/program_folder.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

QString WithLineFeeds(std::string_view text) {
    // Callers pass CR LF line breaks; Qt's labels and the first-line split below work on plain LF.
    return QtText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// "txt" for a first pattern "*.txt", so that a typed name without extension gets one.
QString DefaultSuffix(std::string_view filter) {
    const QStringList fields = QtText(filter).split(u'|');
    // fields[1] is the first pair's pattern list; only its first pattern, before any ';', decides
    // the suffix.
    const QString pattern = fields.size() > 1 ? fields[1].section(u';', 0, 0) : QString();
    // Only a pattern with a single leading wildcard qualifies: "*.*" has two stars and "*.t?t" has
    // a '?', so both give no suffix.
    const bool plain = pattern.startsWith(QStringLiteral("*.")) && !pattern.contains(u'?') &&
                       pattern.count(u'*') == 1;
    return plain ? pattern.mid(2) : QString();
}

// A button of a message box: Qt's standard one, its Chinese caption where Qt's own
// would be English (the program loads no translation of Qt), and its answer.
struct MessageButton {
    QMessageBox::StandardButton Standard;
    const char* Caption;  // nullptr keeps Qt's
    MessageAnswer Answer;
};

// Buttons are listed in the order they are added to the box.
std::vector<MessageButton> ButtonsOf(MessageStyle style) {
    switch (style) {
        case MessageStyle::YesNoQuestion:
            return {{QMessageBox::Yes, nullptr, MessageAnswer::Yes},
                    {QMessageBox::No, nullptr, MessageAnswer::No}};
        case MessageStyle::SaveDiscardCancelQuestion:
            return {{QMessageBox::Save, "保存", MessageAnswer::Save},
                    {QMessageBox::Discard, "不保存", MessageAnswer::Discard},
                    {QMessageBox::Cancel, "取消", MessageAnswer::Cancel}};
        case MessageStyle::OverwriteReloadCancelQuestion:
            return {{QMessageBox::Save, "覆盖", MessageAnswer::Overwrite},
                    {QMessageBox::Reset, "重新载入", MessageAnswer::Reload},
                    {QMessageBox::Cancel, "取消", MessageAnswer::Cancel}};
        case MessageStyle::OkWarning:
            break;
    }
    // OkWarning, and any style without its own case, gets a single OK button.
    return {{QMessageBox::Ok, nullptr, MessageAnswer::Ok}};
}

QMessageBox::Icon IconOf(MessageStyle style) {
    // Only the yes/no question shows the question icon; every other style shows the warning icon.
    return style == MessageStyle::YesNoQuestion ? QMessageBox::Question : QMessageBox::Warning;
}

}  // namespace

QString QtFileFilter(std::string_view filter) {
    const QStringList fields = QtText(filter).split(u'|');
    QStringList choices;
    // Fields are taken in pairs; a trailing empty field after the last '|' has no partner and is
    // skipped.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        // The copy is needed because replace() changes the string in place.
        QString patterns = fields[i + 1];
        const QString shown = u'(' + patterns.replace(u';', u' ') + u')';
        choices << (fields[i].endsWith(shown) ? fields[i] : fields[i] + u' ' + shown);
    }
    return choices.join(QStringLiteral(";;"));
}

std::optional<std::string> QtDialogs::ShowFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setDirectory(QtText(request.InitialFolder));
    dialog.setNameFilter(QtFileFilter(request.Filter));
    if (request.Type == FileDialogType::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(DefaultSuffix(request.Filter));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // An empty InitialName falls back to the file name the last accepted dialog returned.
    const QString name = request.InitialName.empty() ? LastFileName_ : QtText(request.InitialName);
    if (!name.isEmpty()) {
        dialog.selectFile(name);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Only the file name is remembered, so the next dialog proposes it in whatever folder that
    // dialog opens.
    const QString path = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    LastFileName_ = QFileInfo(path).fileName();
    return TextFromQt(path);
}

std::string QtDialogs::BrowseForFolder(std::string_view prompt) {
    const QString lines = WithLineFeeds(prompt);
    // The window title takes only the prompt's first line; the whole prompt goes into the label
    // added below.
    QFileDialog dialog(QApplication::activeWindow(), lines.section(u'\n', 0, 0));
    // Qt's own dialog, so that the whole prompt can stand below the folder view.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    // The first browse starts in the program's folder, and later ones start in the folder last
    // chosen.
    dialog.setDirectory(LastFolder_.isEmpty() ? QtText(ProgramFolder()) : LastFolder_);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // The label goes into a new last row and spans every column; a layout that is not a grid
        // gets no label.
        grid->addWidget(new QLabel(lines, &dialog), grid->rowCount(), 0, 1, -1);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        // Cancelling returns an empty string, not an empty optional.
        return {};
    }
    // The folder is kept with Qt's separators and converted to native ones only for the caller.
    LastFolder_ = dialog.selectedFiles().constFirst();
    return TextFromQt(QDir::toNativeSeparators(LastFolder_));
}

MessageAnswer QtDialogs::ShowMessage(std::string_view text, MessageStyle style,
                                     std::string_view title) {
    QMessageBox box(IconOf(style), QtText(title), WithLineFeeds(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    const std::vector<MessageButton> buttons = ButtonsOf(style);
    for (const MessageButton& button : buttons) {
        QAbstractButton* shown = box.addButton(button.Standard);
        if (button.Caption != nullptr) {
            shown->setText(QString::fromUtf8(button.Caption));
        }
    }
    // exec() returns the standard button's value, which is matched against the same table that
    // created the buttons.
    const int pressed = box.exec();
    for (const MessageButton& button : buttons) {
        if (pressed == button.Standard) {
            return button.Answer;
        }
    }
    // Closed covers a result that matches none of the box's buttons.
    return MessageAnswer::Closed;
}

}  // namespace kestrune

namespace kestrune {

std::optional<std::size_t> QtDialogs::ChooseFromMenu(const std::vector<std::string>& items,
                                                     int screenX, int screenY) {
    QMenu menu(QApplication::activeWindow());
    for (const std::string& item : items) {
        menu.addAction(QtText(item));
    }
    // exec() returns null when the menu is dismissed without a choice.
    const QAction* chosen = menu.exec(QPoint(screenX, screenY));
    if (chosen == nullptr) {
        return std::nullopt;
    }
    // The menu holds one action per item, in item order, so the action's index is the item's
    // index.
    return static_cast<std::size_t>(menu.actions().indexOf(chosen));
}

}  // namespace kestrune
