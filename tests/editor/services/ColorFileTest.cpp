#include "editor/services/ColorFile.h"
#include "EditorSandbox.h"
#include "OddFiles.h"
#include "TestMain.h"
#include "editor/core/Closing.h"
#include "editor/core/OwnFiles.h"
#include "editor/services/ColorControl.h"
#include <QtEndian>

namespace {
// One record as the format lays it out, built without the program's encoder.
QByteArray record(Rgb colour, const QByteArray& start, const QByteArray& end) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(colour, bytes.data());
    return bytes + start.leftJustified(255, ' ') + end.leftJustified(255, ' ');
}

QByteArray header(Rgb text, const QByteArray& description, const QByteArray& author,
                  const QByteArray& back) {
    return record(text, description, author.leftJustified(247, ' ') + back);
}

ColorScheme threeRules() {
    ColorScheme scheme;
    scheme.textColour = 0x0000FF;
    scheme.backColour = 0x123456;
    scheme.description = "Značky\r\nHTML";
    scheme.author = "Šárka";
    scheme.rules = {{0x00FF00, "<", ">"}, {0xFF0000, " <!-- ", "-->"}, {0x808080, "\"", "\""}};
    return scheme;
}

// What a load gives back: the blanks round a mark are gone.
QList<ColorRule> loadedRules() {
    QList<ColorRule> rules = threeRules().rules;
    rules[1].start = "<!--";
    return rules;
}

QByteArray threeRulesFile() {
    return header(0x0000FF, cp1250::encode("Značky\r\nHTML"), cp1250::encode("Šárka"), "#563412") +
           record(0x00FF00, "<", ">") + record(0xFF0000, " <!-- ", "-->") +
           record(0x808080, "\"", "\"");
}
} // namespace

class ColorFileTest : public QObject {
    Q_OBJECT
private slots:
    void aSaveWritesTheRecordsByteForByte() {
        EditorSandbox sandbox;
        colorScheme() = threeRules();
        QCOMPARE(SaveColorDefinitions(sandbox.path("html.qcd")), 0);
        QCOMPARE(sandbox.read("html.qcd"), threeRulesFile());
        QCOMPARE(sandbox.read("html.qcd").size(), 2056);
        QCOMPARE(modeOf(sandbox.path("html.qcd")), mode_t(0600));
        QCOMPARE(colorScheme().currentFile, sandbox.path("html.qcd"));
        colorScheme().rules.resize(1);
        SaveColorDefinitions(sandbox.path("html.qcd"));
        QCOMPARE(sandbox.read("html.qcd"), threeRulesFile().left(1028));
        QVERIFY(sandbox.prompts->asked.empty());
    }

    void aLoadTrimsBlanksAndIgnoresATrailingPart_data() {
        QTest::addColumn<int>("remainder");
        QTest::newRow("whole records") << 0;
        QTest::newRow("one byte more") << 1;
        QTest::newRow("a record less one byte more") << 513;
    }
    void aLoadTrimsBlanksAndIgnoresATrailingPart() {
        QFETCH(int, remainder);
        EditorSandbox sandbox;
        colorScheme().differCase = true;
        sandbox.write("html.qcd", threeRulesFile() + record(0x0000FF, "   ", "  x\r\n ") +
                                      QByteArray(remainder, 'z'));
        LoadColorDefinitions(sandbox.path("html.qcd"));
        ColorScheme expected = threeRules();
        expected.rules = loadedRules();
        expected.rules.append({0x0000FF, "", "x\r\n"});
        expected.differCase = true;
        expected.currentFile = sandbox.path("html.qcd");
        const ColorScheme& loaded = colorScheme();
        QCOMPARE(loaded.textColour, expected.textColour);
        QCOMPARE(loaded.backColour, expected.backColour);
        QCOMPARE(loaded.description, expected.description);
        QCOMPARE(loaded.author, expected.author);
        QCOMPARE(loaded.rules, expected.rules);
        QCOMPARE(loaded.differCase, true);
        QCOMPARE(loaded.currentFile, expected.currentFile);
    }

    // The longest author runs straight into the background's colour text.
    void aLongAuthorKeepsTheBackground() {
        EditorSandbox sandbox;
        const QString author = QString(246, 'a') + "ž";
        colorScheme().author = author + "cut off";
        colorScheme().backColour = 0xABCDEF;
        SaveColorDefinitions(sandbox.path("a.qcd"));
        QCOMPARE(sandbox.read("a.qcd").mid(259, 255), cp1250::encode(author) + "#EFCDAB ");
        colorScheme() = {};
        LoadColorDefinitions(sandbox.path("a.qcd"));
        QCOMPARE(colorScheme().author, author);
        QCOMPARE(colorScheme().backColour, Rgb(0xABCDEF));
        QCOMPARE(colorScheme().textColour, Rgb(0));
        QVERIFY(colorScheme().rules.isEmpty());
    }

    void theExtensionIsAddedUnlessItIsThere_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "barvy"
                                      << "barvy.qcd";
        QTest::newRow(".qcd") << "barvy.qcd"
                              << "barvy.qcd";
        QTest::newRow(".QCD") << "barvy.QCD"
                              << "barvy.QCD.qcd";
    }
    void theExtensionIsAddedUnlessItIsThere() {
        QFETCH(QString, name);
        QFETCH(QString, written);
        EditorSandbox sandbox;
        SaveColorDefinitions(sandbox.path(name));
        QCOMPARE(sandbox.read(written).size(), 514);
        QCOMPARE(colorScheme().currentFile, sandbox.path(written));
    }

    void anEmptyPathWritesNothing() {
        EditorSandbox sandbox;
        QCOMPARE(SaveColorDefinitions({}), 0);
        QCOMPARE(colorScheme().currentFile, QString());
        QCOMPARE(QDir(AppDir).entryList(QDir::Files), QStringList());
    }

    // Nothing of the scheme is lost to a file that is not there or is no scheme.
    void aBadFileLeavesTheScheme_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << QString();
        QTest::newRow("empty") << QByteArray("") << " není soubor s definicemi barev";
        QTest::newRow("short header")
            << threeRulesFile().left(513) << " není soubor s definicemi barev";
    }
    void aBadFileLeavesTheScheme() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        EditorSandbox sandbox;
        colorScheme() = threeRules();
        colorScheme().currentFile = "html.qcd";
        if (!bytes.isNull()) sandbox.write("bad.qcd", bytes);
        if (!message.isEmpty()) sandbox.prompts->answer(prompts::Answer::Ok);
        LoadColorDefinitions(sandbox.path("bad.qcd"));
        QCOMPARE(colorScheme().rules, threeRules().rules);
        QCOMPARE(colorScheme().currentFile, "html.qcd");
        QCOMPARE(sandbox.prompts->asked.size(), size_t(message.isEmpty() ? 0 : 1));
        if (message.isEmpty()) return;
        QCOMPARE(sandbox.prompts->asked[0].text, "Soubor " + sandbox.path("bad.qcd") + message +
                                                     ", nastavení barev zůstává beze změny.");
        QCOMPARE(sandbox.prompts->asked[0].title, "Barvy");
    }

    void anOddFileIsNeverRead_data() { addOddFileRows(qint64(514) * 100000); }
    void anOddFileIsNeverRead() {
        QFETCH(OddFile, kind);
        QFETCH(qint64, bound);
        EditorSandbox sandbox;
        colorScheme() = threeRules();
        QVERIFY(makeOddFile(kind, sandbox.path("odd.qcd"), bound));
        sandbox.prompts->answer(prompts::Answer::Ok);
        LoadColorDefinitions(sandbox.path("odd.qcd"));
        QCOMPARE(colorScheme().rules, threeRules().rules);
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QVERIFY(sandbox.prompts->asked[0].text.startsWith("Soubor " + sandbox.path("odd.qcd")));
    }

    // The program's own scheme that start-up could not take is told and moved aside untouched
    // by the first write; the new file has the user's mode alone.
    void anUnusableDefaultQcdIsToldAndKept_data() {
        addOddFileRows(qint64(514) * 100000);
        QTest::newRow("short header") << OddFile::Oversized << qint64(-2);
        QTest::newRow("mode 0200") << OddFile::Oversized << qint64(-1);
    }
    void anUnusableDefaultQcdIsToldAndKept() {
        QFETCH(OddFile, kind);
        QFETCH(qint64, bound);
        EditorSandbox sandbox;
        const QString path = DefaultColorFilePath();
        if (bound == -1) {
            sandbox.write("default.qcd", threeRulesFile());
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0200) == 0);
        } else if (bound == -2) {
            sandbox.write("default.qcd", threeRulesFile().left(100));
        } else {
            QVERIFY(makeOddFile(kind, path, bound));
        }
        const QString before = whatIsAt(path);
        const mode_t modeBefore = modeOf(path);
        sandbox.prompts->answer(prompts::Answer::Ok);
        if (bound == -1) { // as start-up loads it, but only this file unreadable
            const OpeningAsNobody unreadable;
            LoadColorDefinitions(path);
        } else {
            sandbox.startEditor();
        }
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QCOMPARE(sandbox.prompts->asked[0].title, "Barvy");
        QVERIFY(sandbox.prompts->asked[0].text.contains(path));
        QVERIFY(sandbox.prompts->asked[0].text.contains(UnreadableAsidePath(path)));
        QCOMPARE(KeepDocuments().text(), QString());
        QCOMPARE(whatIsAt(UnreadableAsidePath(path)), before);
        QCOMPARE(modeOf(UnreadableAsidePath(path)), modeBefore);
        QCOMPARE(sandbox.read("default.qcd"), encodeColorFile(ColorScheme{}));
        QCOMPARE(modeOf(path), mode_t(0600));
        SaveSettings(); // a later write replaces the new file and keeps the aside one
        QCOMPARE(whatIsAt(UnreadableAsidePath(path)), before);
        LoadColorDefinitions(path);
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
    }

    void aFailedSaveIsReported() {
        EditorSandbox sandbox;
        sandbox.prompts->answer(prompts::Answer::Ok);
        QVERIFY(SaveColorDefinitions(sandbox.path("chybí/barvy")) != 0);
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QCOMPARE(sandbox.prompts->asked[0].title, "Chyba");
    }

    void startUpLoadsDefaultQcd() {
        EditorSandbox sandbox;
        sandbox.write("default.qcd", threeRulesFile());
        sandbox.startEditor();
        QCOMPARE(colorScheme().rules, loadedRules());
        QCOMPARE(colorScheme().currentFile, sandbox.path("default.qcd"));
        QVERIFY(!windows::isLoaded<ColorControl>());
        QVERIFY(sandbox.prompts->asked.empty());
    }

    void everySettingsSaveWritesDefaultQcd() {
        EditorSandbox sandbox;
        sandbox.startEditor();
        colorScheme() = threeRules();
        colorScheme().currentFile = sandbox.path("jiný.qcd");
        SaveSettings();
        QCOMPARE(sandbox.read("default.qcd"), threeRulesFile());
        QCOMPARE(colorScheme().currentFile, sandbox.path("default.qcd"));
    }

    // The settings are still written when the scheme could not be.
    void aFailedSchemeDoesNotStopTheSettingsSave() {
        EditorSandbox sandbox;
        sandbox.startEditor();
        QDir().mkpath(sandbox.path("default.qcd"));
        QFile::remove(sandbox.path("qovrix.ini"));
        sandbox.prompts->answer(prompts::Answer::Ok);
        SaveSettings();
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QCOMPARE(sandbox.prompts->asked[0].title, "Chyba");
        QVERIFY(!sandbox.read("qovrix.ini").isEmpty());
    }

    void theProgramsEndWritesDefaultQcd() {
        EditorSandbox sandbox;
        sandbox.startEditor();
        colorScheme() = threeRules();
        QCOMPARE(KeepDocuments().text(), QString());
        QCOMPARE(sandbox.read("default.qcd"), threeRulesFile());
        QFile::remove(sandbox.path("default.qcd"));
        QDir().mkpath(sandbox.path("default.qcd"));
        QVERIFY(KeepDocuments().windowData.failed.contains(sandbox.path("default.qcd")));
    }
};

QZ_TEST(ColorFileTest)
#include "ColorFileTest.moc"
