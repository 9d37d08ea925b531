/*
 * Builds the full store ids by putting one common prefix before each product name, in a new list
 * on each call. The names are fixed here, so a further product needs its own entry.
 */
#include "model/GlobalConsts.h"

namespace Com::Brenmoor::Talvane {

std::vector<std::string> GlobalConsts::AllPurchaseIds() {
    const std::string prefix = "com.brenmoor.talvane.";
    std::vector<std::string> ids;
    for (const char* product : {"tinycredits", "smallcredits", "mediumcredits", "mediumsale", "largecredits",
                                "largesale", "hugecredits", "hugesale", "massivecredits", "massivesale",
                                "smallcredits002", "newplayeroffer001", "shippack001", "cellscorvette001"}) {
        ids.push_back(prefix + product);
    }
    return ids;
}

} // namespace Com::Brenmoor::Talvane
