// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dzwiek.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

constexpr int kLongSoundMs = 5000;

// A valid wave file of silence: 16-bit PCM, mono, 8 kHz.
QByteArray SilentWave(int milliseconds) {
  const quint32 samples = 8000u * static_cast<quint32>(milliseconds) / 1000u;
  const quint32 dataBytes = samples * 2;
  QByteArray bytes;
  auto add32 = [&](quint32 value) {
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 4);
  };
  auto add16 = [&](quint16 value) {
    const quint16 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 2);
  };
  bytes.append("RIFF");
  add32(36 + dataBytes);
  bytes.append("WAVEfmt ");
  add32(16);
  add16(1);         // PCM
  add16(1);         // mono
  add32(8000);      // samples per second
  add32(8000 * 2);  // bytes per second
  add16(2);         // bytes per sample
  add16(16);        // bits per sample
  bytes.append("data");
  add32(dataBytes);
  bytes.append(QByteArray(static_cast<int>(dataBytes), '\0'));
  return bytes;
}

}  // namespace

// Playing never blocks the caller and never fails loudly (no warning), whatever
// the file and whether or not a sound device answers.
class DzwiekTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    textFile_ = dir_.filePath("tekst.wav");
    longSound_ = dir_.filePath("dlugi.wav");
    QFile text(textFile_);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("to nie jest plik dzwiekowy\r\n");
    QFile sound(longSound_);
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.write(SilentWave(kLongSoundMs));
  }

  void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

  void returnsWhileTheSoundPlays_data() {
    QTest::addColumn<QString>("path");
    // clang-format off
    QTest::newRow("a five-second sound") << longSound_;
    QTest::newRow("the program's sound") << QString(KLATWOMAT_DATA_DIR "/sound.wav");
    QTest::newRow("missing file")        << dir_.filePath("nie-ma.wav");
    QTest::newRow("not a wave file")     << textFile_;
    QTest::newRow("a folder")            << dir_.path();
    QTest::newRow("empty path")          << QString();
    // clang-format on
  }

  void returnsWhileTheSoundPlays() {
    QFETCH(QString, path);
    QElapsedTimer clock;
    clock.start();
    GrajDzwiek(path);
    QVERIFY2(clock.elapsed() < kLongSoundMs, "the caller waited for the sound");
  }

  // A new sound cuts the one still playing short instead of queueing behind it.
  void soundsInQuickSuccession() {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 5; ++i) GrajDzwiek(longSound_);
    GrajDzwiek(textFile_);
    QVERIFY2(clock.elapsed() < kLongSoundMs, "the caller waited for a sound");
  }

 private:
  QTemporaryDir dir_;
  QString textFile_;
  QString longSound_;
};

QTEST_MAIN(DzwiekTest)
#include "dzwiek_test.moc"
