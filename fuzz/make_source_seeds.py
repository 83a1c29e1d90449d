#!/usr/bin/env python3
"""Writes the seed inputs of the source readers' fuzz targets into
corpus/<target>/, each a small dictionary that shows one thing the reader
handles. Run again after changing it; the seeds are committed.

An input is a choice byte (its low three bits pick the code page: 0 is 1252,
1 is 1250, 2 is 1251, 7 keeps UTF-8; for WordNet the next two bits pick the
part of speech), then the source's files separated by SEPARATOR."""

import gzip
import os
import struct
import zlib

SEPARATOR = b"\n%%file%%\n"
HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, choice, *files):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(bytes([choice]) + SEPARATOR.join(files))


def gzip_bytes(data):
    return gzip.compress(data, mtime=0)


# dictd: NAME.index lines "headword TAB offset TAB length" in base 64.
DIGITS = b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def b64(number):
    text = b""
    while True:
        text = DIGITS[number % 64:number % 64 + 1] + text
        number //= 64
        if number == 0:
            return text


def dictd(entries):
    data = b""
    index = b""
    for word, definition in entries:
        index += word + b"\t" + b64(len(data)) + b"\t" + b64(len(definition)) + b"\n"
        data += definition
    return index, data


def dictd_seeds():
    index, data = dictd([(b"cat", b"cat\n  a small domesticated feline\n"),
                         (b"zebra", b"zebra\n  striped horse\n\n")])
    write("dictd_source", "plain", 0, index, data)
    write("dictd_source", "dictzip", 0, index, gzip_bytes(data))
    index, data = dictd([(b"00-database-utf8", b""),
                         (b"00-database-info", b"A test dictionary, GPL\n"),
                         ("\u00fcber".encode(), "\u00fcber /\u02c8y\u02d0b\u0250/\n  over\n".encode()),
                         ("\u0153uvre".encode(), "work of art\n".encode()),
                         (b"'neath", b"beneath\n"),
                         ("\u0142\u00f3d\u017a".encode(), "boat, \u0142\u00f3d\u017a\n".encode())])
    write("dictd_source", "utf8_info_and_first_letters", 1, index, gzip_bytes(data))
    index, data = dictd([(b"caf\xe9", b"caf\xe9\n  a coffee house\n"),
                         (b"fa\xe7ade", b"the front \x93face\x94\n")])
    write("dictd_source", "eight_bit", 2, index, data)
    index, data = dictd([(b"run", b"to go fast\n"), (b"Run", b"to go fast\n"),
                         (b"run", b"a # of things\n"), (b"42", b"a number\n"), (b"", b"empty\n")])
    write("dictd_source", "merged_hash_and_skipped", 7, index, data)


# StarDict: NAME.idx records "word NUL offset size" (big-endian), NAME.syn
# records "word NUL record".
def idx(records, offset_bytes=4):
    out = b""
    for word, offset, size in records:
        out += word + b"\0" + offset.to_bytes(offset_bytes, "big") + struct.pack(">I", size)
    return out


def ifo(wordcount, idx_bytes, extra=b""):
    return (b"StarDict's dict ifo file\nversion=2.4.2\nbookname=Fuzz\nwordcount=" +
            str(wordcount).encode() + b"\nidxfilesize=" + str(len(idx_bytes)).encode() + b"\n" +
            extra)


def stardict_seeds():
    data = b"a small feline" + b"a striped horse"
    index = idx([(b"cat", 0, 14), (b"zebra", 14, 15)])
    write("stardict_source", "sametypesequence_m", 0,
          ifo(2, index, b"sametypesequence=m\n"), index, data)
    write("stardict_source", "gzip_index_and_dictzip", 0,
          ifo(2, index, b"sametypesequence=m\n"), gzip_bytes(index), gzip_bytes(data))
    html = "<b>\u00e9tude</b><br>a study &amp; an exercise&#8230;<i>f.</i>".encode()
    record = b"t/e\xc9\xaatju\xcb\x90d/\0" + b"h" + html + b"\0"
    sound = b"W" + struct.pack(">I", 4) + b"RIFF"
    typed = b"m" + b"plain text\0" + sound + b"x" + b"<k>abc</k><dtrn>x &lt; y</dtrn>\0"
    data = record + typed
    index = idx([("\u00e9tude".encode(), 0, len(record)), (b"abc", len(record), len(typed))])
    write("stardict_source", "typed_fields", 1, ifo(2, index), index, data)
    data = b"\0" * 3 + b"g<span foreground=\"red\">red</span>\0"
    index = idx([(b"red", 3, len(data) - 3)], offset_bytes=8)
    write("stardict_source", "offsets_64_bit", 0, ifo(1, index, b"idxoffsetbits=64\n"), index,
          data)
    data = b"first record" + b"second"
    index = idx([(b"alpha", 0, 12), (b"beta", 12, 6)])
    syn = b"alef\0" + struct.pack(">I", 0) + "B\u00eata".encode() + b"\0" + struct.pack(">I", 1)
    write("stardict_source", "synonyms", 2,
          ifo(2, index, b"sametypesequence=m\nsynwordcount=2\n"), index, data, syn)


# WordNet: index lines "lemma pos synset_cnt p_cnt [ptr...] sense_cnt
# tagsense_cnt offset..."; data lines at those offsets.
def wordnet(pos, synsets, lemmas):
    header = b"  1 This software and database is being provided under a license.\n"
    data = header
    offsets = []
    for words, gloss in synsets:
        offsets.append(len(data))
        fields = b"%08d 05 %s %02x " % (len(data), pos, len(words))
        fields += b"".join(word + b" 0 " for word in words) + b"000 | " + gloss + b"  \n"
        data += fields
    index = header
    for lemma, senses in sorted(lemmas.items()):
        index += lemma + b" " + pos + b" %d 0 %d 0 " % (len(senses), len(senses))
        index += b" ".join(b"%08d" % offsets[s] for s in senses) + b"  \n"
    return index, data


def wordnet_seeds():
    index, data = wordnet(b"n", [([b"quill", b"quill_pen"], b"pen made from a bird's feather"),
                                 ([b"goose"], b"web-footed long-necked bird"),
                                 ([b"Calif.", b"California"], b"a state")],
                          {b"quill": [0], b"quill_pen": [0], b"goose": [1], b"calif.": [2]})
    write("wordnet_source", "noun_synonyms_and_plural", 0, index, data,
          b"geese goose\nquills quill\n")
    index, data = wordnet(b"v", [([b"go", b"travel"], b"change location; \"we went\""),
                                 ([b"die"], b"stop living")], {b"go": [0], b"die": [1]})
    write("wordnet_source", "verb_forms", 1 << 3, index, data,
          b"went go\ndying die\ngoes go go\n")
    index, data = wordnet(b"a", [([b"good(a)", b"full(p)"], b"having desirable qualities")],
                          {b"good": [0], b"full": [0]})
    write("wordnet_source", "adjective_markers", (2 << 3) | 7, index, data, b"better good well\n")


def tsv_seeds():
    write("tsv_source", "escapes", 0, b"cat\ta small feline\\nline two\\tafter a tab\\\\\n")
    write("tsv_source", "bom_crlf_and_merge", 0,
          b"\xef\xbb\xbfcat\tone\r\ncat\tone\r\ncat\ttwo\r\n\r\n")
    write("tsv_source", "unicode_capitals", 1,
          "SCH\u00d6N\tbeautiful\n\u00c4pfel\tapples\n\u0141\u00f3d\u017a\ta city #1\n".encode())
    write("tsv_source", "no_tab", 0, b"cat\tfine\nno tab here\n")
    # As Notepad saves "Unicode": UTF-16 with its byte-order mark, CR LF, no
    # line break at the end, a character beyond 16 bits.
    notepad = "\ufeffcaf\u00e9\tcoffee \u20ac\r\nquill\ta pen \U0001F58B\r\nna\u00efve\tinnocent"
    write("tsv_source", "notepad_utf16_little_endian", 0, notepad.encode("utf-16-le"))
    write("tsv_source", "notepad_utf16_big_endian", 7, notepad.encode("utf-16-be"))
    write("tsv_source", "utf16_without_mark", 0, "cat\ta pet\r\n".encode("utf-16-le"))
    write("tsv_source", "lone_cr_controls_and_marks", 0,
          b"a\tb\rnu\x00ll\tx\x1b[2J\r\xef\xbb\xbf" b"c\td\r\r\n\x0cform\tfeed")


# --irregular-forms with a list of one's own: the word list, then the list of
# the part of speech the choice byte's bits 3 and 4 pick.
def irregular_forms_seeds():
    words = b"go\taller\ngoose\toie\nfind\ttrouver\nfound\tfonder\ngood\tbon\nwell\tbien\n"
    write("irregular_forms", "noun_plurals", 0, words,
          b"geese goose goose\nchildren child\naides-de-camp aide-de-camp\n")
    write("irregular_forms", "verb_form_that_is_a_headword", 1 << 3, words,
          b"went go\nfound find found\ndying die\n")
    write("irregular_forms", "adjective_of_two_bases", (2 << 3) | 7, words, b"better good well\n")
    write("irregular_forms", "hash_control_digit_and_case", 0, b"apple\tfruit\nlife\tliving\n",
          b"app#les apple\nap\x01\x1b[2Jps apple\n9lives life\nLIVES life\nli\x00ves life\n")
    write("irregular_forms", "bad_line", 1 << 3, words, b"went go\nlonely\n")


# build's arguments, each ended by a zero byte (no choice byte).
def build_options_seeds():
    folder = os.path.join(HERE, "corpus", "build_options")
    os.makedirs(folder, exist_ok=True)
    seeds = {
        "every_option": [b"--tsv", b"list.tsv", b"--out=words", b"--codepage", b"1250",
                         b"--pronunciation-key", b"key.txt", b"--irregular-forms=wordnet",
                         b"--repair", b"rest:\xc3\xb4>\xc5\x91", b"--repair=first:a>b"],
        "out_twice": [b"--dictd", b"gcide.index", b"--out", b"a", b"--out", b"b"],
        "empty_values": [b"--stardict=", b"--out", b""],
        "missing_value_and_unknown": [b"--wordnet", b"dir", b"-v", b"--out"],
        "two_sources": [b"--tsv", b"a.tsv", b"--wordnet", b"dir", b"--out", b"words"],
    }
    for name, args in seeds.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(b"\0".join(args))


dictd_seeds()
stardict_seeds()
wordnet_seeds()
tsv_seeds()
irregular_forms_seeds()
build_options_seeds()
