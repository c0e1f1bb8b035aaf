// Every built-in picture against its manifest: exact pixel size, baseline or progressive as the
// file itself says, decodable by Qt, built into the binary unchanged, and no two alike.
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

namespace {

// One manifest row. Its five tab-separated columns become four members because width and height
// are joined in size.
struct Entry {
    QString name;
    QSize size;
    QString encoding;
    QStringList usedBy;
};

// A file that cannot be opened, or a single row without exactly five columns, gives an empty list
// rather than a partial one. The count of 21 in manifestIsWhole() then fails.
QList<Entry> manifest() {
    QFile file(QStringLiteral(ZABAVA_SOURCE_DIR "/assets/pictures/manifest.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<Entry> entries;
    while (!file.atEnd()) {
        // Trimming also strips trailing tabs, so a row with an empty last column splits into four
        // fields and the whole manifest is rejected.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 5)
            return {};
        entries << Entry{fields[0], QSize(fields[1].toInt(), fields[2].toInt()), fields[3],
                         fields[4].split(u' ')};
    }
    return entries;
}

// The frame marker of a JPEG file: 0xC0 for baseline, 0xC2 for progressive.
int frameMarker(const QByteArray& jpeg) {
    if (!jpeg.startsWith("\xFF\xD8"))
        return -1;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (uchar(jpeg[at]) != 0xFF)
            return -1;
        const uchar marker = uchar(jpeg[at + 1]);
        // 0xC4, 0xC8 and 0xCC lie within the range but do not start a frame: they are Huffman
        // tables, a reserved code and arithmetic coding settings.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        // The big-endian length counts its own two bytes but not the marker's two. A segment at
        // offset 2 with length bytes 00 10 is 16 long, so the next marker is at 2 + 2 + 16 = 20.
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        at += 2 + length;
    }
    return -1;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // 21 pictures in 32 places on the screens, every command button carrying the one button
    // picture.
    void manifestIsWhole() {
        const QList<Entry> entries = manifest();
        QCOMPARE(entries.size(), 21);
        qsizetype placements = 0;
        QSet<QString> names;
        for (const Entry& entry : entries) {
            placements += entry.usedBy.size();
            names << entry.name;
        }
        QCOMPARE(placements, 32);
        // The set drops repeated names, so 21 here means that no row reuses a name.
        QCOMPARE(names.size(), 21);
        int progressive = 0;
        for (const Entry& entry : entries)
            progressive += entry.encoding == QLatin1String("progressive");
        QCOMPARE(progressive, 3);
    }

    void picture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("encoding");
        for (const Entry& entry : manifest())
            QTest::newRow(qPrintable(entry.name)) << entry.name << entry.size << entry.encoding;
    }

    void picture() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QString, encoding);
        QFile file(QStringLiteral(ZABAVA_SOURCE_DIR "/assets/pictures/%1.jpg").arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Any encoding word other than "progressive" demands 0xC0. The -1 of an unreadable file
        // matches neither.
        QCOMPARE(frameMarker(bytes), encoding == QLatin1String("progressive") ? 0xC2 : 0xC0);

        QFile builtIn(QStringLiteral(":/pictures/%1.jpg").arg(name));
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        QCOMPARE(builtIn.readAll(), bytes);

        // builtIn has been read to its end, so the reader opens the picture afresh by name.
        QImageReader reader(builtIn.fileName());
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), size);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        // Fails if every pixel has equal red, green and blue.
        QVERIFY(!image.isGrayscale());
    }

    void noTwoAlike() {
        QSet<QByteArray> digests;
        const QList<Entry> entries = manifest();
        for (const Entry& entry : entries) {
            QFile file(QStringLiteral(":/pictures/%1.jpg").arg(entry.name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Equal files give equal digests, which the set keeps once: one identical pair among
            // 21 would leave 20.
            digests << QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        }
        QCOMPARE(digests.size(), entries.size());
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
