// Build step: copies an SVG picture with each <text> turned into the <path> of its letters, so
// that drawing the picture needs no font. The words stay in the SVG sources, where they are
// edited; only the built copy holds the outlines.
//
// Usage: text_to_paths IN.svg OUT.svg [TRANSLATIONS.ts]
//
// With a translation file, the words come out in its language: each text is looked up in the
// context "Pictures", so one drawing serves every language. A word that is not in plain ASCII
// (a number or "L1" stays as it is) and has no finished translation stops the build.
//
// Handles the text the pictures use: one line at x, y, with font-family, font-size and
// text-anchor (start or middle) on the text or a group around it. Every other attribute of the
// text (fill, stroke, transform) stays on the path.

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

// The font attributes a <text> takes from the groups around it.
struct TextStyle {
  QString family;
  double size = 16;
  QString anchor = QStringLiteral("start");
};

const QStringList kFontAttributes = {QStringLiteral("font-family"), QStringLiteral("font-size"),
                                     QStringLiteral("text-anchor")};

TextStyle Inherit(TextStyle style, const QXmlStreamAttributes& attributes) {
  if (attributes.hasAttribute(QStringLiteral("font-family"))) {
    style.family = attributes.value(QStringLiteral("font-family")).toString();
  }
  if (attributes.hasAttribute(QStringLiteral("font-size"))) {
    style.size = attributes.value(QStringLiteral("font-size")).toDouble();
  }
  if (attributes.hasAttribute(QStringLiteral("text-anchor"))) {
    style.anchor = attributes.value(QStringLiteral("text-anchor")).toString();
  }
  return style;
}

QString PathData(const QPainterPath& path) {
  QString data;
  const auto number = [](double value) { return QString::number(value, 'f', 2); };
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      data += u'M' + number(e.x) + u' ' + number(e.y);
    } else if (e.isLineTo()) {
      data += u'L' + number(e.x) + u' ' + number(e.y);
    } else if (e.isCurveTo()) {
      const QPainterPath::Element c2 = path.elementAt(i + 1);
      const QPainterPath::Element end = path.elementAt(i + 2);
      data += u'C' + number(e.x) + u' ' + number(e.y) + u' ' + number(c2.x) + u' ' + number(c2.y) +
              u' ' + number(end.x) + u' ' + number(end.y);
      i += 2;
    }
  }
  return data;
}

QPainterPath Outline(const TextStyle& style, double x, double y, const QString& text) {
  QFont font(style.family);
  // The outlines as drawn at any scale: unhinted, at the size the picture names.
  font.setPixelSize(100);
  font.setHintingPreference(QFont::PreferNoHinting);
  const double scale = style.size / 100.0;
  const double width = QFontMetricsF(font).horizontalAdvance(text) * scale;
  if (style.anchor == QLatin1String("middle")) x -= width / 2;
  if (style.anchor == QLatin1String("end")) x -= width;
  QPainterPath letters;
  letters.addText(0, 0, font, text);
  QTransform place;
  place.translate(x, y);
  place.scale(scale, scale);
  return place.map(letters);
}

using Translations = std::map<QString, QString>;

// The finished translations of the context "Pictures" in a Qt Linguist file.
std::optional<Translations> ReadPictureTranslations(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QXmlStreamReader reader(&file);
  Translations translations;
  QString context, source;
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) continue;
    if (reader.name() == QLatin1String("name")) {
      context = reader.readElementText();
    } else if (reader.name() == QLatin1String("source")) {
      source = reader.readElementText();
    } else if (reader.name() == QLatin1String("translation")) {
      const bool finished = reader.attributes().value(QStringLiteral("type")).isEmpty();
      const QString translation = reader.readElementText();
      // A finished translation may be empty: the word has no counterpart and is left out.
      if (context == QLatin1String("Pictures") && finished) translations[source] = translation;
    }
  }
  if (reader.hasError()) return std::nullopt;
  return translations;
}

bool NeedsTranslation(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() > 0x7f) return true;
  }
  return false;
}

bool Convert(QFile& in, QFile& out, const std::optional<Translations>& translations) {
  QXmlStreamReader reader(&in);
  QXmlStreamWriter writer(&out);
  writer.setAutoFormatting(false);
  std::vector<TextStyle> styles{TextStyle{}};
  QRectF picture;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QLatin1String("svg")) {
      picture = QRectF(0, 0, reader.attributes().value(QStringLiteral("width")).toDouble(),
                       reader.attributes().value(QStringLiteral("height")).toDouble());
    }
    if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
      const QXmlStreamAttributes attributes = reader.attributes();
      const TextStyle style = Inherit(styles.back(), attributes);
      const double x = attributes.value(QStringLiteral("x")).toDouble();
      const double y = attributes.value(QStringLiteral("y")).toDouble();
      QString text = reader.readElementText();
      if (translations && NeedsTranslation(text)) {
        const auto found = translations->find(text);
        if (found == translations->end()) {
          std::fprintf(stderr, "text_to_paths: %s: \"%s\" has no translation in context Pictures\n",
                       qUtf8Printable(in.fileName()), qUtf8Printable(text));
          return false;
        }
        text = found->second;
        if (text.isEmpty()) continue;
      }
      const QPainterPath outline = Outline(style, x, y, text);
      // A word, however translated, must not run off the edge of its drawing.
      if (!attributes.hasAttribute(QStringLiteral("transform")) &&
          !picture.contains(outline.boundingRect())) {
        std::fprintf(stderr, "text_to_paths: %s: \"%s\" runs off the picture\n",
                     qUtf8Printable(in.fileName()), qUtf8Printable(text));
        return false;
      }
      writer.writeStartElement(QStringLiteral("path"));
      for (const QXmlStreamAttribute& attribute : attributes) {
        const QString name = attribute.qualifiedName().toString();
        if (name == QLatin1String("x") || name == QLatin1String("y") ||
            kFontAttributes.contains(name)) {
          continue;
        }
        if (name == QLatin1String("stroke-width")) {
          // Qt's SVG renderer strokes letters drawn at 100 pixels and then scaled to their
          // size, so their edge has always been that much thinner than the width written.
          writer.writeAttribute(name,
                                QString::number(attribute.value().toDouble() * style.size / 100.0));
          continue;
        }
        writer.writeAttribute(name, attribute.value().toString());
      }
      writer.writeAttribute(QStringLiteral("d"), PathData(outline));
      writer.writeEndElement();
    } else if (reader.isStartElement()) {
      styles.push_back(Inherit(styles.back(), reader.attributes()));
      writer.writeCurrentToken(reader);
    } else if (reader.isEndElement()) {
      styles.pop_back();
      writer.writeCurrentToken(reader);
    } else if (!reader.isComment()) {
      writer.writeCurrentToken(reader);
    }
  }
  if (reader.hasError()) {
    std::fprintf(stderr, "text_to_paths: %s: %s\n", qUtf8Printable(in.fileName()),
                 qUtf8Printable(reader.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: text_to_paths IN.svg OUT.svg [TRANSLATIONS.ts]\n", stderr);
    return 2;
  }
  // Fonts need a GUI application; no window is ever shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QFile in(QString::fromLocal8Bit(argv[1]));
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "text_to_paths: cannot open %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  std::optional<Translations> translations;
  if (argc == 4) {
    translations = ReadPictureTranslations(QString::fromLocal8Bit(argv[3]));
    if (!translations) {
      std::fprintf(stderr, "text_to_paths: cannot read the translations in %s\n", argv[3]);
      return 1;
    }
  }
  if (!Convert(in, out, translations)) {
    out.remove();
    return 1;
  }
  return 0;
}
