#pragma once

// The order list kept between runs, in one file in the user's application data: the list as it
// would be saved, the file it was last saved to, whether it changed since, and the folder of the
// last save. Written whole at every change, so the next start finds the list as it was left.

#include <QString>
#include <span>
#include <vector>

#include "order_list_model.h"

namespace ui {

struct RememberedList {
  std::vector<OrderEntry> entries;
  QString savedTo;  // empty: never saved
  bool unsaved = false;
  QString lastFolder;  // where the save and open dialogs start
};

class OrderListStore {
 public:
  // The folder is made when the list is first written.
  explicit OrderListStore(QString directory);

  struct Loaded {
    RememberedList list;
    // One line for the user when a remembered list could not be read and was moved aside;
    // empty otherwise. Nothing remembered is not a problem.
    QString problem;
  };
  Loaded Load() const;

  // Empty when written, otherwise why not; the file written before stays as it was.
  QString Save(std::span<const OrderLine> lines, const RememberedList& state) const;

  QString FilePath() const;

 private:
  QString m_directory;
};

}  // namespace ui
