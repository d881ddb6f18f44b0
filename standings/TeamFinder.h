// Finding a club's season record by name in one group list, adding it when new.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "standings/TeamRecord.h"

namespace talvernix {

// The first eight bytes of a text in one number, zero-padded, so that most names compare in one
// step: texts of the same size up to eight bytes are equal exactly when their prefixes are.
inline std::uint64_t namePrefix(std::string_view name) {
  std::uint64_t prefix = 0;
  if (name.size() >= sizeof prefix) {
    std::memcpy(&prefix, name.data(), sizeof prefix);
  } else {
    for (size_t i = 0; i < name.size(); ++i)
      prefix |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  }
  return prefix;
}

// The names sit together in one small array (views of the records' own names, which neither
// move nor change while games are entered), so a lookup does not visit every club's record; an
// index takes over once the list is long. No record may leave the list while a finder is in use.
class TeamFinder {
 public:
  explicit TeamFinder(GroupList& list) : list_(&list) {}

  // The first record of the list with the name, or a new record in its initial state appended
  // to the list; nullptr (and nothing added) for an empty name.
  TeamRecord* findOrAddTeam(std::string_view name) {
    for (; known_.size() < list_->size();) {
      TeamRecord* team = (*list_)[known_.size()].get();
      known_.push_back({team->clubName, namePrefix(team->clubName), team});
      if (known_.size() > kLinearLimit) {
        for (; indexed_ < known_.size(); ++indexed_)
          index_.emplace(known_[indexed_].name, known_[indexed_].team);  // first of equal names
      }
    }
    if (known_.size() <= kLinearLimit) {
      const std::uint64_t prefix = namePrefix(name);
      for (const Known& k : known_) {
        if (k.prefix == prefix && k.name.size() == name.size() &&
            (name.size() <= sizeof prefix || k.name == name))
          return k.team;
      }
    } else if (auto it = index_.find(name); it != index_.end()) {
      return it->second;
    }
    if (name.empty()) return nullptr;
    list_->push_back(std::make_unique<TeamRecord>(std::string(name)));
    return findOrAddTeam(name);
  }

 private:
  struct Known {
    std::string_view name;
    std::uint64_t prefix;  // the first eight bytes, so most names compare in one step
    TeamRecord* team;
  };
  static constexpr size_t kLinearLimit = 32;
  GroupList* list_;
  std::vector<Known> known_;
  std::unordered_map<std::string_view, TeamRecord*> index_;
  size_t indexed_ = 0;
};

}  // namespace talvernix
