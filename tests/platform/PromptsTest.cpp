#include "platform/Prompts.h"
#include "ScriptedPrompts.h"
#include "TestMain.h"
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using prompts::Answer;
using prompts::Buttons;
using prompts::Icon;
using Kind = prompts::FileDialog::Kind;

namespace {
// Runs act on the dialog of type T once it is open, from inside its modal loop; the watch ends
// with its owner. A dialog that act leaves open fails the test and is closed.
template <class T> void whenOpen(std::function<void(T*)> act, QObject* owner = qApp) {
    auto* timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
        QTimer::singleShot(3000, dialog, [dialog] {
            if (!dialog->isVisible()) return;
            QTest::qFail("the dialog stayed open", __FILE__, __LINE__);
            dialog->reject();
        });
    });
    timer->start();
}
} // namespace

class PromptsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void qtFilterTable_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text and all")
            << QStringLiteral("Text (*.txt)|*.txt|Všechny soubory|*.*")
            << QStringLiteral("Text (*.txt) (*.txt *.TXT);;Všechny soubory (*)");
        QTest::newRow("several patterns") << QStringLiteral("HTML|*.htm;*.html")
                                          << QStringLiteral("HTML (*.htm *.HTM *.html *.HTML)");
        QTest::newRow("upper case given")
            << QStringLiteral("Text|*.txt;*.TXT") << QStringLiteral("Text (*.txt *.TXT)");
        QTest::newRow("every file only") << QStringLiteral("Vše|*") << QStringLiteral("Vše (*)");
        QTest::newRow("dangling description")
            << QStringLiteral("Text|*.txt|Jiné") << QStringLiteral("Text (*.txt *.TXT)");
        QTest::newRow("empty") << QString() << QString();
    }
    void qtFilterTable() {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(prompts::qtFilter(filter), expected);
    }

    void scopeInstallsAndRemovesScriptedPrompts() {
        {
            ScriptedScope scope;
            QCOMPARE(&prompts::current(), &scope.prompts());
        }
        QVERIFY(!dynamic_cast<ScriptedPrompts*>(&prompts::current()));
    }

    void scriptedRepliesInOrderAndRecorded() {
        ScriptedScope scope;
        bool open = false;
        scope->answer(Answer::No, [&] { QVERIFY(open); })
            .answerInput(QStringLiteral("kotva"))
            .answerFile(QStringLiteral("/tmp/a.txt"));
        QVERIFY(!scope.done());
        open = true;
        QCOMPARE(prompts::msgBox(QStringLiteral("Uložit?"), QStringLiteral("Qovrix"),
                                 Buttons::YesNoCancel, Icon::Question, 1),
                 Answer::No);
        open = false;
        QCOMPARE(prompts::current().input(QStringLiteral("Jméno"), QString(), QStringLiteral("x")),
                 std::optional<QString>(QStringLiteral("kotva")));
        QCOMPARE(prompts::current().file({Kind::Save, QStringLiteral("Text|*.txt"),
                                          QStringLiteral("/tmp"), QStringLiteral("Uložit")}),
                 QStringLiteral("/tmp/a.txt"));
        QVERIFY(scope.done());

        const auto& asked = scope->asked;
        QCOMPARE(asked.size(), size_t(3));
        QCOMPARE(asked[0].text, QStringLiteral("Uložit?"));
        QCOMPARE(asked[0].buttons, Buttons::YesNoCancel);
        QCOMPARE(asked[0].icon, Icon::Question);
        QCOMPARE(asked[0].defaultButton, 1);
        QCOMPARE(asked[1].kind, ScriptedPrompts::Kind::Input);
        QCOMPARE(asked[1].initial, QStringLiteral("x"));
        QCOMPARE(asked[2].fileKind, Kind::Save);
        QCOMPARE(asked[2].filter, QStringLiteral("Text|*.txt"));
        QCOMPARE(asked[2].initialFolder, QStringLiteral("/tmp"));
    }

    void scriptedPrintGoesToPdf() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        ScriptedScope scope;
        scope->answerPrint(true, pdf).answerPrint(false);
        QPrinter printer;
        QVERIFY(prompts::current().print(printer, nullptr));
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.outputFileName(), pdf);
        QVERIFY(!prompts::current().print(printer, nullptr));
    }

    void messageBox_data() {
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<Icon>("icon");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<QString>("action");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QMessageBox::Icon>("qtIcon");
        QTest::newRow("Ok, Enter") << Buttons::Ok << Icon::Information << 0 << "enter" << Answer::Ok
                                   << QMessageBox::Information;
        QTest::newRow("Ok, Esc") << Buttons::Ok << Icon::None << 0 << "esc" << Answer::Ok
                                 << QMessageBox::NoIcon;
        QTest::newRow("OkCancel, Esc") << Buttons::OkCancel << Icon::Exclamation << 0 << "esc"
                                       << Answer::Cancel << QMessageBox::Warning;
        QTest::newRow("YesNo, Esc") << Buttons::YesNo << Icon::Question << 0 << "esc" << Answer::No
                                    << QMessageBox::Question;
        QTest::newRow("YesNo, closed") << Buttons::YesNo << Icon::Question << 0 << "close"
                                       << Answer::No << QMessageBox::Question;
        QTest::newRow("YesNoCancel, second default")
            << Buttons::YesNoCancel << Icon::Stop << 1 << "enter" << Answer::No
            << QMessageBox::Critical;
        QTest::newRow("YesNoCancel, closed") << Buttons::YesNoCancel << Icon::Stop << 0 << "close"
                                             << Answer::Cancel << QMessageBox::Critical;
        QTest::newRow("RetryCancel, Enter") << Buttons::RetryCancel << Icon::Stop << 0 << "enter"
                                            << Answer::Retry << QMessageBox::Critical;
    }
    void messageBox() {
        QFETCH(Buttons, buttons);
        QFETCH(Icon, icon);
        QFETCH(int, defaultButton);
        QFETCH(QString, action);
        QFETCH(Answer, answer);
        QFETCH(QMessageBox::Icon, qtIcon);
        const QString text = QStringLiteral("<b>Soubor</b> neexistuje");
        QString shownText, shownTitle;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            shownText = box->text();
            shownTitle = box->windowTitle();
            shownIcon = box->icon();
            format = box->textFormat();
            if (action == QLatin1String("enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (action == QLatin1String("esc"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        QCOMPARE(prompts::msgBox(text, QStringLiteral("Qovrix"), buttons, icon, defaultButton),
                 answer);
        QCOMPARE(shownText, text);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shownTitle, QStringLiteral("Qovrix"));
        QCOMPARE(shownIcon, qtIcon);
    }

    void messageBoxShowsItsPicture() {
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        bool shown = false;
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            shown = !box->iconPixmap().isNull() && box->icon() == QMessageBox::NoIcon;
            QTest::keyClick(box, Qt::Key_Return);
        });
        prompts::Message about;
        about.text = QStringLiteral("Qovrix Zul");
        about.picture = QIcon(picture);
        QCOMPARE(prompts::current().message(about), Answer::Ok);
        QVERIFY(shown);
    }

    void inputBox_data() {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("typed") << true << std::optional<QString>(QStringLiteral("nový"));
        QTest::newRow("cancelled") << false << std::optional<QString>();
    }
    void inputBox() {
        QFETCH(bool, accept);
        QFETCH(std::optional<QString>, expected);
        QString label, initial;
        whenOpen<QInputDialog>([&](QInputDialog* dialog) {
            label = dialog->labelText();
            initial = dialog->textValue();
            dialog->setTextValue(QStringLiteral("nový"));
            accept ? dialog->accept() : dialog->reject();
        });
        QCOMPARE(prompts::current().input(QStringLiteral("Jméno kotvy"), QStringLiteral("Kotva"),
                                          QStringLiteral("NováKotva")),
                 expected);
        QCOMPARE(label, QStringLiteral("Jméno kotvy"));
        QCOMPARE(initial, QStringLiteral("NováKotva"));
    }

    void fileDialog_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("choice"); // a name in the folder; "" cancels
        QTest::addColumn<QFileDialog::FileMode>("mode");
        QTest::newRow("open") << Kind::Open << "old.txt" << QFileDialog::ExistingFile;
        QTest::newRow("open cancelled") << Kind::Open << "" << QFileDialog::ExistingFile;
        QTest::newRow("save new") << Kind::Save << "new.txt" << QFileDialog::AnyFile;
        QTest::newRow("save over old") << Kind::Save << "old.txt" << QFileDialog::AnyFile;
        QTest::newRow("folder") << Kind::Folder << "sub" << QFileDialog::Directory;
    }
    void fileDialog() {
        QFETCH(Kind, kind);
        QFETCH(QString, choice);
        QFETCH(QFileDialog::FileMode, mode);
        QTemporaryDir dir;
        QFile old(dir.filePath(QStringLiteral("old.txt")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));

        QFileDialog::FileMode shownMode = QFileDialog::AnyFile;
        QStringList filters;
        QString folder;
        bool askedToReplace = false;
        QObject watches;
        whenOpen<QFileDialog>([&](QFileDialog* dialog) {
            shownMode = dialog->fileMode();
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
            if (choice.isEmpty()) return dialog->reject();
            whenOpen<QMessageBox>(
                [&](QMessageBox* box) {
                    askedToReplace = true;
                    box->button(QMessageBox::Yes)->click();
                },
                &watches);
            // A folder is chosen from inside it; a file by typing its name, as selectFile()
            // leaves a focused name field alone.
            if (kind == Kind::Folder)
                dialog->setDirectory(dir.filePath(choice));
            else
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(choice);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it, not its checks
        });
        const QString chosen =
            prompts::current().file({kind, QStringLiteral("Text|*.txt|Všechny soubory|*.*"),
                                     dir.path(), QStringLiteral("Vyber")});
        QCOMPARE(chosen, choice.isEmpty() ? QString() : dir.filePath(choice));
        QCOMPARE(shownMode, mode);
        QCOMPARE(folder, dir.path());
        if (kind != Kind::Folder)
            QCOMPARE(filters, QStringList({QStringLiteral("Text (*.txt *.TXT)"),
                                           QStringLiteral("Všechny soubory (*)")}));
        QCOMPARE(askedToReplace, kind == Kind::Save && choice == QLatin1String("old.txt"));
    }

    void fontDialog() {
        QFont chosen(QStringLiteral("Serif"), 17);
        whenOpen<QFontDialog>([&](QFontDialog* dialog) {
            dialog->setCurrentFont(chosen);
            dialog->accept();
        });
        const auto font = prompts::current().font(QFont(QStringLiteral("Sans"), 10), nullptr);
        QVERIFY(font);
        QCOMPARE(font->pointSize(), 17);
        whenOpen<QFontDialog>([](QFontDialog* dialog) { dialog->reject(); });
        QVERIFY(!prompts::current().font(chosen, nullptr));
    }

    void printDialog() {
        QPrinter printer;
        whenOpen<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
        QVERIFY(!prompts::current().print(printer, nullptr));
    }
};

QZ_TEST(PromptsTest)
#include "PromptsTest.moc"
