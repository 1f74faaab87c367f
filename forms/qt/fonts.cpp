#include "forms/qt/fonts.h"

#include <string_view>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include "forms/fonts.h"

namespace forms::qt {
namespace {

// The first of the faces that is installed. Naming it directly spares the font matcher a search
// for fallbacks of a face that is missing, which costs a good part of start-up. The list of
// families is looked up as it stands: QFontDatabase::hasFamily would first ask fontconfig to
// resolve each name as an alias, which costs as much as loading a face.
QString firstInstalled(std::initializer_list<const char*> faces) {
    const QStringList installed = QFontDatabase::families();
    for (const char* face : faces) {
        const QString name = QString::fromLatin1(face);
        if (installed.contains(name, Qt::CaseInsensitive)) return name;
    }
    return {};
}

}  // namespace

QFont toQFont(const Font& font, int pixels, bool narrow) {
    QFont q;
    if (QString::fromStdString(font.face).compare("Courier New", Qt::CaseInsensitive) == 0) {
        static const QString mono =
            firstInstalled({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
        q.setStyleHint(QFont::TypeWriter);
        if (!mono.isEmpty()) q.setFamily(mono);
    } else {
        static const QString sans = firstInstalled(
            {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"});
        q.setStyleHint(QFont::SansSerif);
        if (!sans.isEmpty()) q.setFamily(sans);
    }
    if (narrow) {
        static const QString face = firstInstalled({"Liberation Sans Narrow", "Arial Narrow"});
        if (!face.isEmpty()) q.setFamily(face);
    }
    q.setPixelSize(pixels > 0 ? pixels : pointsToPixels(font.points));
    q.setBold(font.bold);
    return q;
}

QFont windowFont() {
    return toQFont(forms::windowFont());
}

const TextMeasure& textMeasure() {
    class QtMeasure final : public TextMeasure {
    public:
        double advance(std::string_view text, const Font& font, int pixels,
                       bool narrow) const override {
            const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            return QFontMetrics(toQFont(font, pixels, narrow)).horizontalAdvance(q);
        }
    };
    static const QtMeasure measure;
    return measure;
}

}  // namespace forms::qt
