#include "options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "calc/keisan.h"
#include "calc/size_table.h"
#include "calc/tapped_hole.h"
#include "calc/translatable.h"
#include "echoed_value.h"
#include "text.h"
#include "translation.h"

namespace cli {
namespace {

// The help is written in English, with the Japanese names of the window's captions and kinds
// where it speaks of them; only the texts that hold Japanese have an English of their own in the
// translation file. {placeholders} are filled in when the help is written.
constexpr std::string_view kDescription = BOLTLEN_TEXT(
    "boltlen-calc/help",
    "boltlen-calc: the bolt length calculation of the window, for one joint or a whole bolt list.\n"
    "ボルト長さ計算: 締める板厚・座金・ナット種類から必要なボルト長さを計算します。");

// Paragraphs, a blank line between each.
constexpr std::array<std::string_view, 6> kFooter{
    R"(Defaults are those the window sets: the kind's washer counts (hex nut and cap nut
2 flat washers, cut anchor and tapped hole 1; always 1 spring washer) and the size's washer
thicknesses. Thicknesses are mm and must read as numbers of 0 or more; counts are whole numbers
of 0 or more.)",
    BOLTLEN_TEXT(
        "boltlen-calc/help",
        R"(Tapped hole (--kind tapped, めねじ（タップ穴）): the bolt passes through the plates and the
washers and is screwed into a tapped part, which is not one of the plates. The thread
engagement (ねじ込み長さ, L3) is the nominal diameter times 1.0 for steel, 1.5 for cast-iron
or 2.0 for aluminium, or --engagement; the minimum length is L1 plus the engagement. With
--thread-depth (めねじ深さ, L2: the usable full thread; for a part tapped through, its
thickness) the maximum length is L1 plus the depth; a depth shallower than the engagement
gives the message {tooShallowMessage} and no lengths. Without it there is no
maximum, and the recommended length is the shortest stock length at or above the minimum.
Engagement and depth are mm above 0. --material, --engagement and --thread-depth go with
--kind tapped only.)"),
    BOLTLEN_TEXT(
        "boltlen-calc/help",
        R"(Output: the window's results under its Japanese captions, then the stock lengths between
the minimum and the maximum length and the recommended one, the shortest (for a cap nut the
shortest that fills its height), each with its form: fully threaded (ISO 4017 / JIS B 1180,
全ねじ) or part-threaded (ISO 4014 / JIS B 1180, 半ねじ). A length is a stock length only
within its size's range of the form, and a part-threaded one only when its thread (ISO 888)
runs out within the grip, so that the nut meets full thread. With none in range the report
says so and names the nearest below and above. With --format json: one object with
total_thickness, flat_washer_total, spring_washer_total, washer_total, l1, l2, l3, min_length,
max_length, message, recommended_length, stock_lengths ([{"length", "fully_threaded",
"thread"}]), shortest_stock_length_above_minimum and longest_stock_length_below_minimum (the
nearest stock lengths, set only when none lies in the range) and recommended_thread ("full",
"part" or "full-or-part"); a result the window leaves empty is null; a tapped hole adds
material and engagement_factor (null for a given engagement). For a size without a cut anchor
the message reads {noAnchorMessage} and the lengths are left out.)"),
    R"(Bolt list (--batch FILE, '-' for standard input): CSV with a header row naming the columns
{columns} (any order), and for tapped holes
any of {tappedColumns}; an empty cell takes the default above. Output on standard
output, one row per input row in the same order: line, the inputs as given (the nine, or all
twelve when the header names one of the tapped hole's columns), total_thickness, flat_washer_total,
spring_washer_total, washer_total, l1, l2, l3, min_length, max_length, message,
recommended_length, stock_lengths (space-separated, each with F fully threaded, P
part-threaded or FP either), shortest_stock_length_above_minimum, recommended_thread,
longest_stock_length_below_minimum, error. A row that cannot be used keeps its inputs, gets
its error and empty results, and a line on standard error with its line number; the other
rows are still computed. --format json writes a JSON array of the same rows.
Lines end with LF or CR LF. A carriage return anywhere else is part of its cell and makes
the row an error, and a header holding one is refused: files with CR-only line ends are
not read. The line number of a row is the line it stands on, blank lines counted.)",
    R"(A value shown in an error message is cut to its first 40 characters ('…' marks the cut),
with control characters written as \xNN. A total beyond the range of numbers is an error:
"the total is out of range".)",
    R"(Exit status: 0 done; 1 a bolt list row failed, or the output could not be written;
2 the command line or the bolt list header was refused (one line on standard error,
nothing on standard output).)"};

// Every option, in the order --help lists them. A field of none: not a joint input.
struct OptionEntry {
  std::string_view name;
  std::optional<Field> field;
  std::string_view value;  // what --help shows for the value
  std::string_view help;
};

constexpr std::array<OptionEntry, 13> kOptions{{
    {"--size", Field::kSize, "SIZE", "bolt size: {sizes} (required for one joint)"},
    {"--kind", Field::kKind, "KIND",
     BOLTLEN_TEXT("boltlen-calc/help",
                  "hex (六角ナット１種, default), cap (袋ナット３形), anchor (カットアンカー) or "
                  "tapped (めねじ)")},
    {"--plate", Field::kPlate1, "MM", "thickness of a plate to clamp; up to three times"},
    {"--flat-washers", Field::kFlatWashers, "N",
     "number of flat washers (default 2, anchor and tapped 1)"},
    {"--flat-washer-thickness", Field::kFlatWasherThickness, "MM",
     "thickness of one flat washer (default: the size's)"},
    {"--spring-washers", Field::kSpringWashers, "N", "number of spring washers (default 1)"},
    {"--spring-washer-thickness", Field::kSpringWasherThickness, "MM",
     "thickness of one spring washer (default: the size's)"},
    {"--material", Field::kMaterial, "MATERIAL",
     "tapped part: steel (default), cast-iron or aluminium"},
    {"--engagement", Field::kEngagement, "MM",
     "thread engagement in the tapped part (default: diameter x the material's factor)"},
    {"--thread-depth", Field::kThreadDepth, "MM",
     "usable thread depth of the tapped hole; sets the maximum length"},
    {"--format", std::nullopt, "FORMAT", "text (default; CSV for --batch) or json"},
    {"--batch", std::nullopt, "FILE", "compute every joint of a CSV bolt list; '-' reads stdin"},
    {"--lang", std::nullopt, "ja|en",
     "text report and help in ja (Japanese) or en (English); JSON and CSV are the same in both\n"
     "(default: en when the first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is set starts\n"
     "with en, otherwise ja)"},
}};

constexpr std::size_t kHelpWidth = 95;

// The bolt list's common columns, broken after a comma where a line would grow past the help's
// width.
std::string WrappedColumns() {
  std::string text;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < kCommonFieldCount; ++i) {
    const std::string_view name = kColumnNames[i];
    const bool last = i + 1 == kCommonFieldCount;
    if (text.size() - lineStart + name.size() + (last ? 0 : 1) > kHelpWidth) {
      text += '\n';
      lineStart = text.size();
    }
    text += name;
    if (!last) text += ',';
  }
  return text;
}

// A help text in the language, with the tables' entries put in for {columns} and {sizes} and
// the calculation's messages for theirs.
std::string HelpText(std::string_view text, Language language) {
  std::string result(Translated(language, kHelpContext, text));
  const auto put = [&](std::string_view mark, const std::string& value) {
    if (const auto at = result.find(mark); at != std::string::npos)
      result.replace(at, mark.size(), value);
  };
  put("{columns}", WrappedColumns());
  put("{tappedColumns}", Joined(std::span(kColumnNames).subspan(kCommonFieldCount), ",", ","));
  std::array<std::string_view, calc::kSizeTable.size()> sizes;
  for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] = calc::kSizeTable[i].text;
  put("{sizes}", Joined(sizes, " ", " "));
  put("{tooShallowMessage}",
      std::string(Translated(language, calc::kTappedHoleContext, calc::kTooShallowMessage)));
  put("{noAnchorMessage}",
      std::string(Translated(language, calc::kMessagesContext, calc::kNoAnchorMessage)));
  return result;
}

std::string Footer(Language language) {
  std::string footer;
  for (const std::string_view paragraph : kFooter) {
    if (!footer.empty()) footer += "\n\n";
    footer += HelpText(paragraph, language);
  }
  return footer;
}

// --help is written while the command line is read, so its language is found first: the one
// --lang names, or the environment's when it names none.
Language HelpLanguage(const std::vector<std::string>& args, Language environment) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::optional<Language> named;
    if (args[i] == "--lang" && i + 1 < args.size()) named = LanguageNamed(args[i + 1]);
    if (args[i].starts_with("--lang=")) named = LanguageNamed(args[i].substr(7));
    if (named) return *named;
  }
  return environment;
}

}  // namespace

std::string_view OptionName(Field field) {
  if (field == Field::kPlate2 || field == Field::kPlate3) field = Field::kPlate1;
  for (const OptionEntry& option : kOptions) {
    if (option.field == field) return option.name;
  }
  return {};
}

JointTexts TextsOf(const Options& options) {
  JointTexts texts;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (options.fields[i]) texts[i] = *options.fields[i];
  }
  return texts;
}

OptionsOutcome ParseOptions(const std::vector<std::string>& args, Language environment) {
  const Language helpLanguage = HelpLanguage(args, environment);
  CLI::App app{HelpText(kDescription, helpLanguage), "boltlen-calc"};
  app.footer(Footer(helpLanguage));
  app.allow_extras(true);
  app.get_formatter()->column_width(36);

  // CLI11 collects every occurrence as text, one value each; the counting and the checks are
  // ours, so that a repeated option is refused naming both of its values.
  std::array<std::vector<std::string>, kOptions.size()> given;
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    app.add_option(std::string(kOptions[i].name), given[i],
                   HelpText(kOptions[i].help, helpLanguage))
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false)
        ->type_name(std::string(kOptions[i].value));
  }
  const auto valuesOf = [&](std::string_view name) -> const std::vector<std::string>& {
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
      if (kOptions[i].name == name) return given[i];
    }
    throw std::logic_error("no option " + std::string(name));
  };

  OptionsOutcome outcome;
  const auto refuse = [&](std::string message) {
    outcome.error = std::move(message);
    return outcome;
  };
  // CLI11 takes whatever follows an option as its value, even another option: "--plate --size
  // M12" would give the plate "--size" and leave "M12" over. An option where a value belongs
  // means the value is missing.
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    const std::string& next = args[i + 1];
    const bool nextIsOption = next.size() > 2 && next.starts_with("--") &&
                              std::isalpha(static_cast<unsigned char>(next[2]));
    const bool takesValue =
        std::any_of(kOptions.begin(), kOptions.end(),
                    [&](const OptionEntry& option) { return option.name == args[i]; });
    if (takesValue && nextIsOption) return refuse(args[i] + ": a value is missing");
  }
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    outcome.helpText = app.help();
    return outcome;
  } catch (const CLI::ParseError& error) {
    // Every option takes any text and extras are left to us, so only a missing value gets here;
    // CLI11 names the option before a colon.
    const std::string what = error.what();
    return refuse(what.substr(0, what.find(':')) + ": a value is missing");
  }

  for (const std::string& extra : app.remaining()) {
    if (extra.starts_with("-") && extra.size() > 1) {
      const auto equals = extra.find('=');
      if (equals != std::string::npos) {
        return refuse("unknown option " + EchoedValue(extra.substr(0, equals)) + " (with value " +
                      Quoted(extra.substr(equals + 1)) + ")");
      }
      return refuse("unknown option " + EchoedValue(extra));
    }
    return refuse("unexpected argument " + Quoted(extra) + "; every value follows its option");
  }

  Options options;
  options.language = environment;
  for (const OptionEntry& option : kOptions) {
    const std::vector<std::string>& values = valuesOf(option.name);
    if (option.name == "--plate" || values.empty()) continue;
    if (values.size() > 1) {
      return refuse(std::string(option.name) + ": given twice (" + Quoted(values[0]) + ", then " +
                    Quoted(values[1]) + ")");
    }
    if (option.field) options.fields[static_cast<std::size_t>(*option.field)] = values.front();
  }

  const std::vector<std::string>& plates = valuesOf("--plate");
  if (plates.size() > 3) {
    return refuse("--plate: " + Quoted(plates[3]) +
                  " is a fourth plate; a joint clamps at most three");
  }
  for (std::size_t i = 0; i < plates.size(); ++i) {
    options.fields[static_cast<std::size_t>(Field::kPlate1) + i] = plates[i];
  }

  if (const auto& format = valuesOf("--format"); !format.empty()) {
    if (format.front() == "text") {
      options.format = Format::kText;
    } else if (format.front() == "json") {
      options.format = Format::kJson;
    } else {
      return refuse("--format: " + Quoted(format.front()) + " is not a format; give text or json");
    }
  }

  if (const auto& language = valuesOf("--lang"); !language.empty()) {
    const auto named = LanguageNamed(language.front());
    if (!named) {
      return refuse("--lang: " + Quoted(language.front()) + " is not a language; give ja or en");
    }
    options.language = *named;
  }

  if (const auto& batch = valuesOf("--batch"); !batch.empty()) {
    options.batch = batch.front();
    // The bolt list gives every joint's inputs; an option beside it would be silently ignored.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      if (options.fields[i]) {
        return refuse(std::string(OptionName(static_cast<Field>(i))) + " " +
                      Quoted(*options.fields[i]) +
                      " cannot be combined with --batch; the bolt list gives each joint's values");
      }
    }
  }
  outcome.options = std::move(options);
  return outcome;
}

}  // namespace cli
