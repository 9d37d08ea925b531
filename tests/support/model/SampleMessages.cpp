/*
 * Builds two sample messages from JSON kept in raw strings: a codex, and a station that refers to
 * it by id. They belong together: the station's hull, hardpoints, rigging, research, achievement
 * and consumable all have entries in the codex's tables, so an id renamed in one has to be renamed
 * in the other. Not all ids are covered, though, as `ore` is in stock and in many costs but has no
 * entry among the items. Both functions parse their text at each call and keep nothing between
 * calls.
 */
#include "support/model/SampleMessages.h"

namespace Com::Brenmoor::Talvane {

// Optional parts appear in more than one shape, and a reader of the message has to cope with them
// all. The hardpoint `flackm2c` has a null `s`, while `armorm1c` leaves out both `s` and `a`; the
// ship upgrade's `requirement` is null; and of the two crafting entries just the first has `r`.
// The rewards of `ctechc` name `ore` twice, with `t` 0 and 1, so they can't be keyed by item
// alone.
MessageDictionary SampleCodexMessage() {
    // Some lists stand for tables, with key and value in turn: `equipCosts` gives a cost for 1 and
    // one for 3 and skips 2, so a new entry there takes two elements. In `items` the key and the
    // `_id` inside repeat each other and have to be changed together. The raw string ends at the
    // first closing bracket that is followed by a double quote, so that pair must not occur in the
    // JSON.
    constexpr const char* json = R"({
        "r_baow": true, "hash": "sample", "spc": 60, "sprc": 30,
        "shipRepairCostMulti": 0.5, "shipRepairTimeMulti": 0.25,
        "mfl": 49, "mfoe": 100000, "src": 200, "fbminp": 10, "fbmaxp": 9000, "fbt": 15,
        "items": {
            "credits": {"_id": "credits", "i": "icon", "n": "Name", "d": null, "q": 0, "tp": 1},
            "flackm2c": {"_id": "flackm2c", "i": "icon", "n": "Name", "d": null, "q": 0, "tp": 3},
            "flackm2r": {"_id": "flackm2r", "i": "icon", "n": "Name", "d": null, "q": 2, "tp": 3},
            "gaussm1c": {"_id": "gaussm1c", "i": "icon", "n": "Name", "d": null, "q": 0, "tp": 3},
            "armorm1c": {"_id": "armorm1c", "i": "icon", "n": "Name", "d": null, "q": 0, "tp": 4},
            "uwcc": {"_id": "uwcc", "i": "icon", "n": "Name", "d": null, "q": 0, "tp": 0},
            "uwcr": {"_id": "uwcr", "i": "icon", "n": "Name", "d": null, "q": 2, "tp": 0},
            "riggpc": {"_id": "riggpc", "i": "icon", "n": "Name", "d": null, "q": 0, "tp": 0},
            "riggpr": {"_id": "riggpr", "i": "icon", "n": "Name", "d": null, "q": 2, "tp": 0},
            "rigcarc": {"_id": "rigcarc", "i": "icon", "n": "Name", "d": null, "q": 0, "tp": 6},
            "celcarc": {"_id": "celcarc", "i": "icon", "n": "Name", "d": null, "q": 0, "tp": 7},
            "ctechc": {"_id": "ctechc", "i": "icon", "n": "Name", "d": null, "q": 0, "tp": 2},
            "fsexpaddc": {"_id": "fsexpaddc", "i": "icon", "n": "Name", "d": null, "q": 0, "tp": 8},
            "bm_armc": {"_id": "bm_armc", "i": "icon", "n": "Name", "d": null, "q": 0, "tp": 11}
        },
        "shipDefinitions": {
            "predator2": {
                "_id": "predator2", "i": "ship-predator", "c": 1, "n": "Predator", "d": "Quick", "m": 2, "hull": 21,
                "shield": 400, "armor": 1000, "apMax": 90, "apGen": 8, "shGen": 20, "sm": 4.0, "sr": 60.0,
                "wh": 2, "wp": [1, 2, -1, 2], "fh": 3, "cpu": 70, "hr": true, "ch": 4, "shape": [1, 10, 2.5],
                "r": 100, "bonus": [0, 50, 18, 25, 17, 75, 25, 25, 13, 50]
            }
        },
        "hardpointDefinitions": {
            "flackm2c": {
                "c": 12, "r": 20, "b": [], "i": {"time": 100, "items": {"ore": 40}}, "s": null,
                "a": {"ra": 9, "dt": 0, "da": 35, "r": 2, "t": 2, "e": 5, "c": 1}
            },
            "armorm1c": {"c": 5, "r": 10, "b": [7, 50], "i": {"time": 60, "items": {"pyrite": 3}}}
        },
        "riggingDefinitions": [
            {"i": "rigcarc", "d": 30, "c": 1, "b": [8, 4], "r": 7},
            {"i": "celcarc", "d": 10, "c": 1, "b": [8, 1], "r": 3}
        ],
        "consumableDefinitions": {
            "ctechc": {"rewards": [
                {"i": "ore", "t": 0}, {"i": "pyrite", "t": 2}, {"i": "chips", "t": 1}, {"i": "ore", "t": 1}
            ]}
        },
        "moduleDefinitions": {
            "ControlCenter": {"_id": "ControlCenter", "name": "Control", "desc": "", "levels": [
                {"time": 0, "cost": {}, "bonuses": [0, 1]},
                {"time": 60, "cost": {"ore": 10}, "bonuses": [0, 2, 90, 4, 91, 5]}
            ]},
            "ShipYard": {"_id": "ShipYard", "name": "Yard", "desc": "", "levels": [
                {"time": 30, "cost": {"ore": 5}, "bonuses": [20, 50, 21, 100, 90, 2]}
            ]}
        },
        "craftingDefinition": [
            {"_id": "flackm2c", "c": {"time": 100, "items": {"ore": 10, "subpc": 6}}, "r": {"m": {"_id": 2, "l": 0}}},
            {"_id": "rigcarc", "c": {"time": 50, "items": {"riggpc": 4, "ore": 1, "cellpc": 2}}}
        ],
        "craftingQualitySettings": [0, [1, 1], 1, [2, 2], 2, [3, 5]],
        "researchDefinitions": [
            {"_id": "flack", "n": "Flak", "d": "", "i": "rflack", "l": [
                {"c": {"time": 10, "items": {"ore": 50}}, "p": 1, "n": "I", "d": "", "i": "icon"},
                {"c": {"time": 20, "items": {"ore": 500}}, "p": 3, "n": "II", "d": "", "i": "icon"}
            ]}
        ],
        "achievementDefinitions": [
            {"_id": "victor", "stat": "bw", "title": "Victor", "levels": [{"reward": "ctechc", "required": 5}]}
        ],
        "shipPurchaseDefinitions": [{"_id": "predator", "cost": {"time": 640, "items": {"ore": 360}}}],
        "shipUpgradeDefinitions": [
            {"_id": "up", "cost": {"time": 9, "items": {}}, "requirement": null,
             "oldHull": "predator", "newHull": "predator2"}
        ],
        "buildings": {
            "modules": [{"_id": "bm_armc", "cost": {"time": 5, "items": {"ore": 1}}, "max": 2}],
            "citadels": [
                {"t": 0, "m": ["bm_armc"], "l": [{"c": {"time": 77, "items": {}}, "w": 1, "f": 2, "t": 3}]}
            ]
        },
        "instantMissions": [
            {"i": 3, "p": [4, -5], "b": {"i": "m3", "t": 0, "r": {"ore": 9}, "o": "_Raider", "c": null, "s": [[21, 4]]}}
        ],
        "fleetSlotDefinitions": [{"i": "fsexpaddc", "d": 3600, "e": [101, 10]}],
        "forgeItemDefinitions": [{"i": "cores", "c": {"ore": 100}, "r": ["uwcc", 2]}],
        "diplomacySettings": {
            "minAgeSecs": 60, "minMembers": 2, "maxWarsOut": 3, "maxAlliances": 4, "minRepeatRequestSecs": 5
        },
        "leagueDefinition": {"b": [0, 100, 500, 2000, 5000, 10000]},
        "dailyMissionDefinitions": {
            "mrr": 5,
            "dgd": [[1, 2, [1, "ore", 500, 2, "ore", 900], [1, 10, 2, 20]]],
            "drl": [1, [["ore", 1], ["pyrite", 2], ["chips", 3]], 2, []]
        },
        "subsystemCodex": {
            "equipCosts": [1, {"time": 200, "items": {"credits": 4}}, 3, {"time": 600, "items": {"credits": 10}}],
            "equipMulti": [0, 1, 2, 2],
            "mergeCosts": [1, 4],
            "mergeQualityMulti": [1, 3, 6, 10]
        }
    })";
    // The compiler doesn't check the JSON, so an edit that breaks its syntax shows up here, at run
    // time, when the result is unwrapped.
    return MessageDictionary::FromJson(json).value();
}

// A ship's `f` is the place of its fleet in the list `fb.f`: 0 for ships 7 and 8, and -1 for ship
// 9, which is in none. The key of a ship and its `i` have to agree. Ship 7's `s` lies above 2^53
// and has to be read as a 64-bit integer: doubles of that size are 8 apart, so its last digits,
// 148, would become 144 or 152. The 5000000000 of `toto` doesn't fit 32 bits either.
MessageDictionary SampleStationMessage() {
    // Ship 7's subsystem is 0x00FF00FF05080014: a plain destroyer utility with 5% of health.
    constexpr const char* json = R"({
        "i": "Ann", "d": 639000000000000000, "c": 600, "ml": 0, "bf": 25, "o": null, "p": {},
        "v": {"ore": 500, "rflack": 3, "credits": 0},
        "s": {"toto": 5000000000},
        "m": [{"type": 1, "level": 1}, {"type": 2, "level": 0}],
        "h": {"flack": 0},
        "ah": {"victor": 0},
        "r": {"expS": 150, "expM": 400, "expL": 0},
        "mi": {"_id": 3, "complete": false},
        "dm": [20000, 20000, true, 1, 0, 0, ["ctechc", 1]],
        "su": [12],
        "k": [1, 3, 11, 2, 1, 12],
        "fb": {
            "f": [
                {"n": "Alpha", "e": 90000, "f": [0, 0, -1, 0, 2, 3], "ps": {"i": "fsexpaddc", "d": 639000000000000000}},
                {"n": "Beta", "e": 0, "f": []}
            ],
            "s": {
                "7": {
                    "i": 7, "r": 50, "f": 0, "fi": 1, "h": "predator2", "p": ["flackm2c", "flackm2c", "armorm1c"],
                    "g": {"i": "rigcarc", "d": 30}, "s": 71777214362288148,
                    "c": [{"i": "celcarc", "d": 10}, {"i": "celcarc", "d": 0}], "n": "Ada"
                },
                "8": {"i": 8, "r": 0, "f": 0, "fi": 0, "h": "predator2", "p": []},
                "9": {"i": 9, "r": 0, "f": -1, "fi": -1, "h": "predator2", "p": []}
            }
        }
    })";
    // Ships 8 and 9 leave out `g`, `s`, `c` and `n`, so the message covers ships with these parts
    // and without them.
    return MessageDictionary::FromJson(json).value();
}

} // namespace Com::Brenmoor::Talvane
