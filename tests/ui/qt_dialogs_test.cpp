// The dialogs as Qt shows them: real modal windows, answered by a timer the way a
// user answers them.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "tests/support/temp_folder.h"
#include "ui/toolkit/qt_dialogs.h"
#include "ui/toolkit/qt_translations.h"

using namespace kestrune;

// Registers MessageAnswer so it can serve as a test data column and be compared through QTEST.
Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// Runs `answer` on the modal window of type Dialog once it is shown. A check that
// fails in `answer` leaves the window open, so it is then closed here: the test
// fails instead of waiting for ever.
template <class Dialog>
void AnswerWhenShown(const std::function<void(Dialog&)>& answer) {
    // A zero-delay timer fires only when control reaches an event loop, which here is the dialog's
    // own modal loop. AnswerWhenShown must therefore be called before the call that opens the
    // dialog.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // qobject_cast gives null when the modal window is of another type. In that case the
        // answer is skipped and the window is closed below.
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog != nullptr) {
            answer(*dialog);
        }
        if (modal != nullptr && modal->isVisible()) {
            // reject() ends the modal loop so the blocking call returns. QFAIL then records the
            // failure and returns from the lambda only.
            static_cast<QDialog*>(modal)->reject();
            QFAIL("the dialog was not answered as expected");
        }
    });
}

}  // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void aQuestionGivesTheButtonPressed_data() {
        QTest::addColumn<int>("action");  // 0 Yes, 1 No, 2 closed with Escape
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("yes") << 0 << MessageAnswer::Yes;
        QTest::newRow("no") << 1 << MessageAnswer::No;
        QTest::newRow("closed without an answer") << 2 << MessageAnswer::Closed;
    }

    void aQuestionGivesTheButtonPressed() {
        QFETCH(int, action);
        AnswerWhenShown<QMessageBox>([action](QMessageBox& box) {
            QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.icon(), QMessageBox::Question);
            QCOMPARE(box.windowTitle(), QStringLiteral("确认"));
            // The \r\n passed in comes out as a plain \n in the box text.
            QCOMPARE(box.text(), QStringLiteral("清除？\nok"));
            if (action == 2) {
                box.reject();
            } else {
                box.button(action == 0 ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        QtDialogs dialogs;
        // QTEST compares the returned answer with the row's "answer" column.
        QTEST(dialogs.ShowMessage("清除？\r\nok", MessageStyle::YesNoQuestion, "确认"), "answer");
    }

    void aWarningHasOkAlone() {
        AnswerWhenShown<QMessageBox>([](QMessageBox& box) {
            QCOMPARE(box.icon(), QMessageBox::Warning);
            QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            box.button(QMessageBox::Ok)->click();
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.ShowMessage("失败", MessageStyle::OkWarning, "保存失败"),
                 MessageAnswer::Ok);
    }

    // The question before unsaved changes go: three buttons with Chinese captions,
    // Escape as Cancel.
    void unsavedChangesAskSaveDiscardOrCancel_data() {
        QTest::addColumn<int>("action");  // 0 Save, 1 Discard, 2 Cancel, 3 Escape
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("save") << 0 << MessageAnswer::Save;
        QTest::newRow("discard") << 1 << MessageAnswer::Discard;
        QTest::newRow("cancel") << 2 << MessageAnswer::Cancel;
        // Escape gives the same answer as the Cancel button.
        QTest::newRow("escape") << 3 << MessageAnswer::Cancel;
    }

    void unsavedChangesAskSaveDiscardOrCancel() {
        QFETCH(int, action);
        AnswerWhenShown<QMessageBox>([action](QMessageBox& box) {
            const QMessageBox::StandardButton buttons[] = {QMessageBox::Save, QMessageBox::Discard,
                                                           QMessageBox::Cancel};
            QCOMPARE(box.standardButtons(), buttons[0] | buttons[1] | buttons[2]);
            QCOMPARE(box.button(QMessageBox::Save)->text(), QStringLiteral("保存"));
            QCOMPARE(box.button(QMessageBox::Discard)->text(), QStringLiteral("不保存"));
            QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
            QCOMPARE(box.windowTitle(), QStringLiteral("保存修改"));
            if (action == 3) {
                // Escape is sent as a key press rather than reject(), so the box's own Escape
                // handling decides the answer.
                QTest::keyClick(&box, Qt::Key_Escape);
            } else {
                box.button(buttons[action])->click();
            }
        });
        QtDialogs dialogs;
        QTEST(
            dialogs.ShowMessage("要保存吗？", MessageStyle::SaveDiscardCancelQuestion, "保存修改"),
            "answer");
    }

    void theOpenDialogOffersTextFilesThenAllFiles() {
        const testing::TempFolder folder;
        AnswerWhenShown<QFileDialog>([](QFileDialog& dialog) {
            QCOMPARE(dialog.nameFilters(), (QStringList{QStringLiteral("刷怪配置 (*.txt)"),
                                                        QStringLiteral("所有文件 (*)")}));
            dialog.reject();
        });
        QtDialogs dialogs;
        // kSpawnFileFilter becomes two name filters in that order, and a rejected dialog gives an
        // empty optional.
        QVERIFY(!dialogs.ShowFileDialog(
            {folder.Path(), FileDialogType::Open, std::string(kSpawnFileFilter)}));
    }

    void theSaveDialogProposesTheGivenNameInsteadOfTheLastOne() {
        const testing::TempFolder folder;
        QtDialogs dialogs;
        // Two passes with different names: the second checks that the name chosen in the first is
        // not proposed again.
        for (const char* name : {"刷怪.txt", "MonGen.txt"}) {
            AnswerWhenShown<QFileDialog>([&folder, name](QFileDialog& dialog) {
                // Qt reports paths with / separators, so they are turned to the platform's own
                // before being compared with folder.File.
                QCOMPARE(QDir::toNativeSeparators(dialog.selectedFiles().value(0)),
                         QString::fromStdString(folder.File(name)));
                static_cast<QDialog&>(dialog).accept();
            });
            const std::optional<std::string> chosen = dialogs.ShowFileDialog(
                {folder.Path(), FileDialogType::Save, "(*.txt)|*.txt|", name});
            QCOMPARE(chosen.value_or("cancelled"), folder.File(name));
        }
    }

    void theSaveDialogOffersTheFilterAndAddsItsSuffix() {
        const testing::TempFolder folder;
        AnswerWhenShown<QFileDialog>([&folder](QFileDialog& dialog) {
            QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
            // The pipe-separated filter string yields the single name filter "(*.txt)" and the
            // default suffix "txt".
            QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("(*.txt)")});
            QCOMPARE(dialog.defaultSuffix(), QStringLiteral("txt"));
            QCOMPARE(QDir::toNativeSeparators(dialog.directory().absolutePath()),
                     QString::fromStdString(folder.Path()));
            // The name is chosen without a suffix, and the dialog adds .txt from its default
            // suffix.
            dialog.selectFile(QStringLiteral("刷怪"));
            static_cast<QDialog&>(dialog).accept();
        });
        QtDialogs dialogs;
        const std::optional<std::string> chosen =
            dialogs.ShowFileDialog({folder.Path(), FileDialogType::Save, "(*.txt)|*.txt|"});
        QCOMPARE(chosen.value_or("cancelled"), folder.File("刷怪.txt"));
    }

    void aCancelledOpenDialogGivesNothing() {
        const testing::TempFolder folder;
        AnswerWhenShown<QFileDialog>([](QFileDialog& dialog) {
            QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
            // ExistingFile lets the open dialog return only a file that already exists.
            QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
            dialog.reject();
        });
        QtDialogs dialogs;
        QVERIFY(!dialogs.ShowFileDialog({folder.Path(), FileDialogType::Open, "(*.txt)|*.txt|"}));
    }

    // Last, as it changes Qt's texts for the rest of the program.
    void qtsOwnTextsReadInChinese() {
        // The translations are installed on the application itself, so every later widget shows
        // Qt's texts in Chinese.
        QVERIFY(LoadQtChineseTranslations(*QCoreApplication::instance()));
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
        QLineEdit field;
        // createStandardContextMenu hands the menu to the caller, so unique_ptr deletes it at the
        // end of the test.
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << action->text();
        }
        // The joined texts are printed on failure, so a mismatch shows what the menu actually
        // holds.
        QVERIFY2(texts.join(u' ').contains(QStringLiteral("全选")), qPrintable(texts.join(u' ')));
    }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
