#pragma once

#include <memory>
#include <string>

namespace eng {
class TextAsset;
}

namespace game {

// A started load of one table's text.
class MasterTableLoad {
public:
    virtual ~MasterTableLoad() = default;
    virtual bool IsFinished() const = 0;
    // Ends the load's hold on its request.
    virtual void Reset() = 0;
};

// Where master data gets the text of its tables. The tables sit below the asset code, so the asset loader
// installs itself here when it wakes and removes itself when it goes; master data only asks this interface.
class MasterTableSource {
public:
    virtual ~MasterTableSource() = default;

    // Starts the load of a table's text asset.
    virtual std::shared_ptr<MasterTableLoad> Request(const std::string& group, const std::string& name) = 0;
    // The loaded text asset; null when it did not load. Throws what the asset lookup throws.
    virtual eng::TextAsset* Text(const std::string& group, const std::string& name) = 0;
    // Lets go of a table's text; throws for a name the source never knew.
    virtual void Release(const std::string& group, const std::string& name) = 0;
    // The address in the running engine's data folder the table's text is read from ("master/item"), so
    // that a missing file can be named; empty when the source does not read from the data folder or does
    // not know the name.
    virtual std::string Address(const std::string& /*group*/, const std::string& /*name*/) const {
        return {};
    }

    // The installed source; null when none is.
    static MasterTableSource* Installed();
    // Null removes the installed source.
    static void Install(std::shared_ptr<MasterTableSource> source);
};

}  // namespace game
