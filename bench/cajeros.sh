# Sourced by the benches that post receipts as tellers. crea_cajeros N
# DIR: N application users cajero_bench0 … with the cash desk's module and
# parameters of their own (series P0, P1 …, the counter's cash account), as
# the programs post; their password reaches libpq through DIR/pgpass
# (PGPASSFILE), in the branch schema "centro" of the libpq environment.
crea_cajeros() {
  local cajeros=$1 dir=$2 clave
  clave=$(head -c 512 /dev/urandom | LC_ALL=C tr -dc 'A-Za-z0-9' | head -c 32)
  (umask 077 && echo "*:*:*:*:$clave" >"$dir/pgpass")
  psql -X -q -o /dev/null -v ON_ERROR_STOP=1 -v clave="$clave" -v cajeros="$cajeros" <<'SQL'
set search_path to centro, public;
select set_config('bench.clave', :'clave', false), set_config('bench.cajeros', :'cajeros', false);
insert into modulo (clavemodulo) values ('0601') on conflict do nothing;
do $$
declare
  n integer;
  usuario text;
begin
  for n in 0 .. current_setting('bench.cajeros')::integer - 1 loop
    usuario := 'cajero_bench' || n;
    execute format('create role %I login password %L in role usuarios', usuario, current_setting('bench.clave'));
    insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('0601', usuario, 'S');
    insert into parametros (usuarioid, serieuser, cuentacaja)
      values (usuario, chr(ascii('P') + n / 10) || (n % 10), '1-01-01-02-00-00-00');
  end loop;
end
$$;
SQL
}
