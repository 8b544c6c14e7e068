// Build step: copies an SVG picture with each <text> turned into the <path> of its letters, so
// that drawing the picture needs no font. The words stay in the SVG sources, where they are
// edited; only the built copy holds the outlines.
//
// Usage: text_to_paths IN.svg OUT.svg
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

QString Outline(const TextStyle& style, double x, double y, const QString& text) {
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
  return PathData(place.map(letters));
}

bool Convert(QFile& in, QFile& out) {
  QXmlStreamReader reader(&in);
  QXmlStreamWriter writer(&out);
  writer.setAutoFormatting(false);
  std::vector<TextStyle> styles{TextStyle{}};
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
      const QXmlStreamAttributes attributes = reader.attributes();
      const TextStyle style = Inherit(styles.back(), attributes);
      const double x = attributes.value(QStringLiteral("x")).toDouble();
      const double y = attributes.value(QStringLiteral("y")).toDouble();
      const QString text = reader.readElementText();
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
      writer.writeAttribute(QStringLiteral("d"), Outline(style, x, y, text));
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
  if (argc != 3) {
    std::fputs("usage: text_to_paths IN.svg OUT.svg\n", stderr);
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
  return Convert(in, out) ? 0 : 1;
}
