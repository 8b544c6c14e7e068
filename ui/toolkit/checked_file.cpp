#include "checked_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace toolkit {
namespace {}  // namespace

QString SavingReason(int error) {
  switch (error) {
    case ENOSPC:
      return QCoreApplication::translate("Files", "ディスクの空き容量が足りません。");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("Files", "このフォルダーに書き込む権限がありません。");
    case EROFS:
      return QCoreApplication::translate("Files", "読み取り専用のドライブです。");
    case ENOENT:
      return QCoreApplication::translate("Files", "フォルダーがありません。");
    case ENOTDIR:
      return QCoreApplication::translate("Files", "パスの途中にフォルダーでないものがあります。");
    case EISDIR:
      return QCoreApplication::translate("Files", "同じ名前のフォルダーがあります。");
    case ENAMETOOLONG:
      return QCoreApplication::translate("Files", "ファイル名が長すぎます。");
    default:
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

QString WriteWholeFile(const QString& fileName, const QByteArray& contents) {
  // QSaveFile would put a regular file in place of a device or a pipe: refuse those first.
  const QFileInfo target(fileName);
  if (target.exists() && target.isDir()) return SavingReason(EISDIR);
  if (target.exists() && !target.isFile()) {
    return QCoreApplication::translate(
        "Files", "通常のファイルではありません（デバイス、パイプなど）。置き換えません。");
  }

  QSaveFile file(fileName);
  // The system's error number where the failed call left one, Qt's words otherwise (Windows).
  const auto reason = [&file] { return errno ? SavingReason(errno) : file.errorString(); };
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) return reason();
  // QFile buffers what it writes: a write smaller than its buffer "succeeds" on a full disk, and
  // the failed flush inside commit() would still put the empty file in place. So the data is
  // flushed and checked here, and commit() only renames a file known to be whole.
  errno = 0;
  const bool written = file.write(contents) == contents.size() && file.flush();
  if (!written || file.error() != QFileDevice::NoError) {
    const QString why = reason();
    file.cancelWriting();
    return why;
  }
  errno = 0;
  if (!file.commit()) return reason();
  return {};
}

}  // namespace toolkit
